/*
 * Rebuilds the world's room portals from its active rooms and the generated doors. Old entries are
 * cleared first, so a repeated call replaces the description instead of adding to it.
 */
#include "mapgen/doors/room_openings.hpp"

#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/render/room_portals.hpp"
#include "mapgen/api/room_record.hpp"

namespace mapgen {
namespace {

// A room's holder carries a record, and so does the room chosen under it: the outermost stands for both.
bool outermostRoom(const engine::GameObject& object) {
    // The object needs a record of its own, and a record on any ancestor rules it out, so a nested
    // room is not added twice.
    if (!roomRecordOf(object)) return false;
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        if (roomRecordOf(t->gameObject())) return false;
    return true;
}

}  // namespace

void describeRoomOpenings(engine::World& world, const std::vector<engine::Handle<devices::DoorScriptService>>& doors) {
    auto& portals = world.findOrProvide<engine::RoomPortals>();
    portals.clear();
    for (engine::GameObject* object : world.allObjects())
        if (object->activeInHierarchy() && !object->destroyPending() && outermostRoom(*object)) portals.addRoom(*object);
    // Skips handles whose door is gone. The callback reads the door's state when it is called, so
    // the answer follows the door as it opens and shuts.
    for (const auto& door : doors)
        if (engine::Component* c = door ? engine::componentOf(door.get()) : nullptr)
            portals.addDoor(*c, [](const engine::Component& d) {
                const auto* record = dynamic_cast<const devices::DoorScriptService*>(&d);
                return record && record->isShut();
            });
}

}  // namespace mapgen
