// The rooms the creatures live in, fitted out for them: the infection
// chamber, the darting creature's trigger, the sound hunters on their loop,
// and the forest with the doors leading to it.
#include "builtin/creatures/creature_template.hpp"
#include "builtin/rooms/room_template.hpp"
#include "creatures/forest_ground.hpp"
#include "creatures/zev008.hpp"
#include "creatures/zev372_ai.hpp"
#include "creatures/zev860_ai.hpp"
#include "creatures/zev939_ai.hpp"
#include "devices/door_script.hpp"
#include "devices/lever.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"

namespace builtin {
namespace {

// Everything a fitted room needs when it is built, copied out of the parsed file, which is gone by
// then. All rooms built from one template share a single instance, so the fitting functions take
// it as const.
struct Fitted {
    RoomFittingDescription fitting;
    engine::TemplatePtr door, creature;
    std::vector<std::pair<std::string, MergedParts>> parts;
};

// Makes an empty object at a described point. The name must be one the kind requires, because a
// missing point would be a null dereference.
engine::GameObject& pointObject(engine::GameObject& root, const Fitted& f, const char* name) {
    engine::GameObject& o = root.createChild(name);
    const FittingPoint& p = *f.fitting.point(name);  // the parse makes sure the kind's points are there
    o.transform().setLocalPosition(p.at);
    o.transform().setLocalEulerAngles({0, p.turn, 0});
    return o;
}

// A name without a matching set leaves the object without a renderer.
void showParts(engine::GameObject& o, const Fitted& f, std::string_view name) {
    for (const auto& [key, parts] : f.parts)
        if (key == name) {
            auto& r = o.addComponent<engine::MeshRenderer>();
            r.mesh = parts.mesh;
            r.materials = parts.materials;
        }
}

engine::AudioSource& sourceAt(engine::GameObject& root, const Fitted& f, const char* name) {
    auto& source = pointObject(root, f, name).addComponent<engine::AudioSource>();
    source.setSpatialBlend(1);
    source.setMinDistance(3);
    return source;
}

// The room's own entry volume, on its shell.
engine::GameObject& entryVolume(engine::GameObject& root) { return root.transform().find(kRoomMeshObject)->gameObject(); }

// Places a copy of the door template at a point and marks its script with the key and the forest
// flag. The result is null when there is no door template or the door has no script, so callers
// that keep it must allow for null.
devices::DoorScript* placeDoor(engine::GameObject& root, const Fitted& f, const char* point, int key, bool forest) {
    if (!f.door) return nullptr;
    // The door becomes a child of the room before it is posed, so the point counts in the room's
    // own space.
    engine::GameObject& door = root.world().instantiate(f.door, &root.transform());
    const FittingPoint& p = *f.fitting.point(point);
    door.transform().setLocalPosition(p.at);
    door.transform().setLocalEulerAngles({0, p.turn, 0});
    auto* record = door.getComponent<devices::DoorScript>();
    if (record) {
        record->key = key;
        record->zev860door = forest;
    }
    return record;
}

// Puts the chamber's script on a child of its own and wires it to the sources, points, door and
// lever it works with.
void fitInfection(engine::GameObject& root, const Fitted& f) {
    engine::GameObject& script = root.createChild(creatures::ZEV008::kScriptName);
    auto& room = script.addComponent<creatures::ZEV008>();
    // The chamber sees the player come and go through the room's own entry volume.
    if (auto* entry = entryVolume(root).getComponent<engine::BoxCollider>()) {
        auto& volume = script.addComponent<engine::BoxCollider>();
        volume.setIsTrigger(true);
        volume.setCenter(entry->center());
        volume.setSize(entry->size());
    }
    room.voice = &script.addComponent<engine::AudioSource>();
    room.window = &sourceAt(root, f, "window");
    room.alarm = &sourceAt(root, f, "alarm");
    room.alarm->setLoop(true);
    room.teleportPoint = &pointObject(root, f, "teleportPoint");
    engine::GameObject& scientist = pointObject(root, f, "scientist");
    showParts(scientist, f, "scientist");
    room.scientist = &scientist;
    room.zev173points = {&pointObject(root, f, "statue1"), &pointObject(root, f, "statue2")};
    // This object stays at the room's origin, so the leak's parts are measured from there, while
    // the scientist's are measured from the scientist's point.
    engine::GameObject& leak = root.createChild("Leak");
    showParts(leak, f, "leak");
    room.particle = &leak;
    room.door = placeDoor(root, f, "door", 0, false);
    // The parse only makes sure that a lever is named. If the room has no such object, the
    // script's lever is left unset.
    if (engine::Transform* lever = root.transform().find(f.fitting.lever)) {
        if (auto* handle = lever->gameObject().getComponentInChildren<devices::Lever>(true)) {
            // Pulled down it comes to 0, which seals the chamber.
            handle->minRotation = creatures::ZEV008::kSealedAngle;
            handle->maxRotation = creatures::ZEV008::kOpenAngle;
            room.zev008lever = handle;
        }
    }
}

// Places up to four hunters, which all walk the same loop of four markers but start at different
// ones.
void fitHunters(engine::GameObject& root, const Fitted& f) {
    std::vector<engine::Handle<engine::GameObject>> loop;
    for (const char* marker : {"Marker1", "Marker2", "Marker3", "Marker4"}) loop.emplace_back(&pointObject(root, f, marker));
    // Three voice sets go round the hunters; each starts at the marker of its own number.
    const char* hunters[] = {"Hunter1", "Hunter2", "Hunter3", "Hunter4"};
    for (int i = 0; i < 4 && f.creature; ++i) {
        const FittingPoint* p = f.fitting.point(hunters[i]);
        // Stops at the first missing point, so the hunters have to be numbered without gaps: with
        // Hunter1 and Hunter3 alone only the first is placed.
        if (!p) break;
        engine::GameObject& hunter = root.world().instantiate(f.creature, &root.transform());
        hunter.transform().setLocalPosition(p->at);
        auto* ai = hunter.getComponent<creatures::ZEV939AI>();
        if (!ai) continue;
        // Gives the four hunters the numbers 0, 1, 2 and 0, while the starting markers below run
        // 0, 1, 2 and 3.
        ai->number = i % 3;
        ai->waypoints = loop;
        ai->wayp = i % static_cast<int>(loop.size());
    }
}

// Gives the forest a navigation surface of its own and then places the arrival points, the
// creature and the two doors.
void fitForest(engine::GameObject& root, const Fitted& f) {
    auto& surface = root.addComponent<engine::NavMeshSurface>();
    // Limits the surface to what lies under this root, so the rest of the facility stays out of
    // the forest's navigation.
    surface.setCollectObjects(engine::NavMeshSurface::Collect::Children);
    root.addComponent<creatures::ForestGround>().surface = &surface;
    // Nothing here keeps these two; they are made for their names and places.
    pointObject(root, f, "ZEV860SpawnPoint1");
    pointObject(root, f, "ZEV860SpawnPoint2");
    engine::GameObject& spawn = pointObject(root, f, "ZEV860Spawn");
    if (f.creature) {
        engine::GameObject& creature = root.world().instantiate(f.creature, &root.transform());
        // Both are children of the root, so the local position can be copied directly.
        creature.transform().setLocalPosition(spawn.transform().localPosition());
        if (auto* ai = creature.getComponent<creatures::ZEV860AI>()) ai->spawnpoint = &spawn;
    }
    // The keys follow the numbers in the point names: 2 and 3 here, and 1 for the facility's door
    // in fitForestDoor().
    placeDoor(root, f, "ZEV860Door2", 2, true);
    placeDoor(root, f, "ZEV860Door3", 3, true);
}

void fitForestDoor(engine::GameObject& root, const Fitted& f) {
    placeDoor(root, f, "ZEV860Door1", 1, true);
    pointObject(root, f, "ZEV860Exit1");
    pointObject(root, f, "ZEV860Exit2");
}

}  // namespace

// Returns a template of the same name that builds the room and then fits it out. The parts are
// merged now, once for each named set, because the lambda runs later and must not depend on the
// materials and meshes passed in by reference.
engine::TemplatePtr withCreatureFitting(const engine::TemplatePtr& room, const RoomFittingDescription& fitting,
                                        const engine::TemplatePtr& door, const engine::TemplatePtr& creature,
                                        MaterialLibrary& materials, PropMeshes& meshes) {
    auto f = std::make_shared<Fitted>();
    f->fitting = fitting;
    f->door = door;
    f->creature = creature;
    for (const auto& [name, parts] : fitting.parts) f->parts.emplace_back(name, mergeParts(parts, 1, materials, meshes, name));
    return engine::makeTemplate(room->name, [room, f](engine::GameObject& root) {
        // Has to come first: entryVolume() takes the shell object for granted, and the levers are
        // looked up among the children this call creates.
        room->build(root);
        switch (f->fitting.kind) {
            case FittingKind::Infection: fitInfection(root, *f); break;
            // The component goes on the shell object itself, beside the room's entry volume, so no
            // second volume is needed as in the infection chamber.
            case FittingKind::Darting: entryVolume(root).addComponent<creatures::roompj>(); break;
            case FittingKind::Hunters: fitHunters(root, *f); break;
            case FittingKind::Forest: fitForest(root, *f); break;
            case FittingKind::ForestDoor: fitForestDoor(root, *f); break;
        }
    });
}

}  // namespace builtin
