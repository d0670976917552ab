// The "events" kind: events.json.
#include "builtin/events/event_rooms.hpp"

#include <memory>

#include "builtin/events/event_room_description.hpp"
#include "builtin/materials.hpp"
#include "builtin/rooms/room_template.hpp"
#include "customrooms/level_object.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/renderers.hpp"
#include "events/event_frame.hpp"
#include "world/triggers/events.hpp"

namespace builtin {
namespace {

// A prop with its mesh and material already found, so that building a room needs neither library.
struct EventProp {
    EventPropSpec desc;
    engine::MeshPtr mesh;
    engine::MaterialPtr material;
};

// What one event needs whenever its room is built. The event and the script are copies, so the
// template depends on neither the parsed file nor the script list.
struct EventModel {
    EventRoomDescription event;
    events::EventScript script;
    std::vector<EventProp> props;
};

// Sets the pose relative to the parent; turn is in degrees about the vertical axis.
void place(engine::GameObject& o, engine::Vec3 at, float turn) {
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles({0, turn, 0});
}

// The description's parts below the script's host, by their names.
void addParts(engine::GameObject& host, const EventModel& model) {
    for (const EventProp& prop : model.props) {
        engine::GameObject& o = host.createChild(prop.desc.prop.name);
        place(o, prop.desc.prop.at, prop.desc.prop.turn);
        auto& r = o.addComponent<engine::MeshRenderer>();
        r.mesh = prop.mesh;
        r.setMaterial(prop.material);
        // Props that are not solid get no collider and can be walked through.
        if (prop.desc.prop.solid) o.addComponent<engine::BoxCollider>().setSize(prop.desc.prop.size);
        if (prop.desc.hidden) o.setActive(false);
    }
    for (const EventPointSpec& point : model.event.points) {
        engine::GameObject& o = host.createChild(point.name);
        if (!point.tag.empty()) o.setTag(point.tag);
        place(o, point.at, point.turn);
    }
    for (const EventSoundSpec& sound : model.event.sounds) {
        engine::GameObject& o = host.createChild(sound.name);
        place(o, sound.at, 0);
        auto& source = o.addComponent<engine::AudioSource>();
        source.setSpatialBlend(1);
        source.setMinDistance(4);
        source.setLoop(sound.loop);
    }
    for (const EventVolumeSpec& volume : model.event.volumes) {
        // The unnamed volume is the host's own: its entries reach the script.
        engine::GameObject* o = &host;
        // A named volume gets a child of its own, placed at the volume's centre. The assignment
        // inside the call redirects o, so the collider below lands on that child.
        if (!volume.name.empty()) place(*(o = &host.createChild(volume.name)), volume.at, 0);
        auto& box = o->addComponent<engine::BoxCollider>();
        box.setIsTrigger(true);
        box.setSize(volume.size);
        // The host itself must not move, since every other part is placed relative to it; its box
        // is shifted instead.
        if (volume.name.empty()) box.setCenter(volume.at);
    }
    for (const EventEmitterSpec& emitter : model.event.emitters) {
        engine::GameObject& o = host.createChild(emitter.name);
        place(o, emitter.at, 0);
        // Replaces the zero turn that place() has just set, because an emitter aims about all
        // three axes.
        o.transform().setLocalEulerAngles(emitter.aim);
        auto& smoke = o.addComponent<engine::ParticleEmitter>();
        smoke.startSpeed = 1.5f;
        smoke.startSize = 0.9f;
        smoke.startColor = engine::Color{0.8f, 0.8f, 0.82f, 0.35f};
        smoke.emissionRate = 25;
        smoke.coneAngle = 20;
        if (emitter.hidden) o.setActive(false);
    }
}

// The room with its event: an event object, inactive until the room's entry
// trigger shows it, or a script host active from the start.
engine::TemplatePtr withEvent(const engine::TemplatePtr& room, std::shared_ptr<const EventModel> model) {
    // Wraps the room's template under the same name: the new one first runs the old build, then
    // adds the event. It holds the old template, so wrapping a room that already has an event
    // keeps both.
    return engine::makeTemplate(room->name, [room, model](engine::GameObject& root) {
        room->build(root);
        engine::GameObject& host = root.createChild(model->script.onEventObject ? "Event" : model->event.script);
        addParts(host, *model);
        // Runs once the parts exist, so the script's fitting can find them by name. The search for
        // RoomEventScript below has to follow it, as addParts adds no scripts.
        model->script.fit(host, root);
        // A plain script host is finished here: it stays active and gets neither a level object
        // nor an entry trigger, so the event's type has no effect on it.
        if (!model->script.onEventObject) return;
        auto* identity = root.getComponent<customrooms::LevelObject>();
        for (auto* script : host.getComponents<events::RoomEventScript>()) script->lv = identity;
        if (identity) identity->Event = &host;
        // Without shownOnEntry, or in a room with no such child, no trigger is added, yet the host
        // still ends up inactive.
        engine::Transform* mesh = model->script.shownOnEntry ? root.transform().find(kRoomMeshObject) : nullptr;
        if (mesh) {
            auto& entry = mesh->gameObject().addComponent<world::Events>();
            entry.type = model->event.type;
            entry.Event = &host;
        }
        host.setActive(false);
    });
}

}  // namespace

// Adds no templates of its own, hence the unnamed list; it replaces rooms through refit. The
// closure owns the scripts, so the caller's list need not outlive this call.
DescriptionBuilder eventRoomsBuilder(events::EventScripts scripts) {
    return [scripts = std::move(scripts)](const DescriptionSource& source, std::vector<engine::TemplatePtr>&,
                                          std::string* error) {
        auto file = source.parsed("events.json", parseEventFile, error);
        if (!file) return false;
        for (const EventRoomDescription& event : *file) {
            const events::EventScript* script = scripts.find(event.script);
            if (!script)
                return DescriptionSource::fail(error, "events.json", "room " + event.room + " names the unknown event script " + event.script);
            auto model = std::make_shared<EventModel>();
            model->event = event;
            // Copied because find() points into the builder's list, while the template may live
            // longer than the builder.
            model->script = *script;
            for (const EventPropSpec& desc : event.props) {
                const PropSpec& p = desc.prop;
                // A prop without a texture gets a plain material of its colour; otherwise the
                // colour goes along with the texture.
                engine::MaterialPtr m = p.texture.empty() ? source.materials.plain(p.color, p.emission)
                                                          : source.materials.textured(p.texture, p.color, p.emission);
                model->props.push_back({desc, source.meshes.get(p.shape, p.size), std::move(m)});
            }
            // An empty refit counts as not fitted and is reported below. The callback borrows
            // model by reference, so it is good only during this call; the template takes its own
            // shared_ptr. Rooms refitted before a later failure stay refitted.
            const bool fitted = source.refit && source.refit(event.room, [&](const engine::TemplatePtr& room) {
                return withEvent(room, model);
            });
            if (!fitted)
                return DescriptionSource::fail(error, "events.json",
                                               "the " + event.script + " event fits room " + event.room + ", which no room file describes");
        }
        return true;
    };
}

}  // namespace builtin
