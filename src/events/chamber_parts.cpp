/*
 * Gives the chambers shared operations on doors, levers, animated figures and saving. The lookups
 * answer null when they find nothing, and setDoor and lockLever accept null, so a result can be
 * passed straight on. The figure functions belong together: figureOf makes the "Body" part and
 * measures its height, and swayClip needs both.
 */
#include "events/chamber_parts.hpp"

#include "content/lookup/resources_manager.hpp"
#include "devices/door_script.hpp"
#include "devices/lever.hpp"
#include "devices/testhand.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"
#include "engine/physics/collider.hpp"
#include "save/api/save_services.hpp"

namespace events {

void connectButtons(devices::DoorScript& door, devices::DoorScript* to) {
    for (devices::testhand* button : door.gameObject().getComponentsInChildren<devices::testhand>(true)) button->door = to;
}

void setDoor(devices::DoorScript* door, bool open) {
    // UseDoor is not told which state is wanted, so the comparison keeps a door that already
    // stands right from being operated.
    if (door && door->opened != open) door->UseDoor(true);
}

void lockLever(devices::Lever* lever) {
    if (!lever) return;
    lever->locked = true;
    lever->setEnabled(false);
    if (auto* box = lever->gameObject().getComponent<engine::BoxCollider>()) box->setEnabled(false);
}

devices::Lever* leverIn(engine::GameObject& room, std::string_view name) {
    engine::Transform* part = room.transform().find(name);
    return part ? part->gameObject().getComponentInChildren<devices::Lever>(true) : nullptr;
}

devices::DoorScript* placeDoor(engine::World& w, const engine::GameObject& marker, std::string_view templateName) {
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    engine::TemplatePtr templ = catalogue ? catalogue->GetObject(templateName) : nullptr;
    if (!templ) return nullptr;
    // The room is taken to be two levels above the marker; with fewer levels the copy gets no
    // parent.
    const engine::Transform* room = marker.transform().parent() ? marker.transform().parent()->parent() : nullptr;
    engine::GameObject& copy = w.instantiate(templ, marker.transform().position(), marker.transform().rotation(),
                                             const_cast<engine::Transform*>(room));
    return copy.getComponent<devices::DoorScript>();
}

devices::DoorScript* nearestDoor(engine::World& w, const engine::GameObject* point) {
    if (!point) return nullptr;
    // Farther off it is another room's door: the load's rebuild asks before the spawner's doors are back.
    constexpr float kAtPoint = 2.0f;
    devices::DoorScript* best = nullptr;
    // Starting at the limit makes it the cut-off too: a door exactly 2 units away is refused, and
    // of two equally near the first found stays.
    float bestDistance = kAtPoint;
    for (devices::DoorScript* d : w.findObjectsOfType<devices::DoorScript>()) {
        const float dist = engine::distance(d->transform().position(), point->transform().position());
        if (dist < bestDistance) {
            bestDistance = dist;
            best = d;
        }
    }
    return best;
}

engine::AnimationClipPtr poseClip(std::string name, float seconds, Pose from, Pose to, bool loop, std::string path) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = seconds;
    clip->wrapMode = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
    engine::PartTrack track;
    track.path = std::move(path);
    track.position = {{0, from.at}, {seconds, to.at}};
    // Angles become orientations at the keys, so a turn from 0 to 360 degrees ends on the
    // orientation it began with.
    track.rotation = {{0, engine::Quat::euler(from.turn.x, from.turn.y, from.turn.z)},
                      {seconds, engine::Quat::euler(to.turn.x, to.turn.y, to.turn.z)}};
    clip->tracks.push_back(std::move(track));
    return clip;
}

// Splits the part's placement in two: a part at (2, 0.9, 5) gives a figure at (2, 0, 5) and a body
// at (0, 0.9, 0), with stand 0.9. The part should be a direct child of the host, since its local
// position is reused there. Call it once per part; a second call would find the figure and wrap
// that.
Figure figureOf(engine::GameObject& host, std::string_view name) {
    engine::Transform* part = host.transform().find(name);
    if (!part) return {};
    engine::GameObject& body = part->gameObject();
    const engine::Vec3 at = body.transform().localPosition();
    engine::GameObject& figure = host.createChild(std::string(name));
    figure.transform().setLocalPosition({at.x, 0, at.z});
    figure.transform().setLocalRotation(body.transform().localRotation());
    // The figure takes over the active state and the body is switched on, so showing or hiding the
    // figure alone is enough.
    figure.setActive(body.activeSelf());
    body.setActive(true);
    body.transform().setParent(&figure.transform(), false);
    body.setName("Body");
    body.transform().setLocalPosition({0, at.y, 0});
    body.transform().setLocalRotation(engine::Quat::identity());
    auto& anim = figure.addComponent<engine::Animation>();
    anim.playAutomatically = false;
    return {&figure, &anim, at.y};
}

engine::AnimationClipPtr swayClip(std::string name, float seconds, float stand) {
    // Both keys repeat the standing height because the track sets the body's whole local position;
    // with 0 the body would sink to the figure's feet.
    return poseClip(std::move(name), seconds, {{0, stand, 0}, {}}, {{0, stand, 0.04f}, {3, 0, 0}}, true, "Body");
}

void holdSaving(engine::World& w) {
    if (auto* save = engine::findProvider<save::SaveLoadService>(w)) save->setCanSave(false);
}

void allowSaving(engine::World& w) {
    if (auto* save = engine::findProvider<save::SaveLoadService>(w)) save->setCanSave(true);
}

}  // namespace events
