/*
 * Attaches the script to a room and gives each lever found there a pointer back to it, through
 * which a lever can reach OpenDoor.
 */
#include "events/room3storage.hpp"

#include "devices/door_script.hpp"
#include "devices/lever.hpp"
#include "engine/core/engine.hpp"
#include "events/chamber_parts.hpp"

namespace events {

void room3storage::OpenDoor() {
    // Once found, the door is kept, so a later call skips the search.
    if (!door) door = nearestDoor(world(), doorPoint.get());
    setDoor(door.get(), true);
    for (const auto& lever : levers) lockLever(lever.get());
}

EventScript room3storage::script() {
    return {false, [](engine::GameObject& host, engine::GameObject& room) {
                auto& storage = host.addComponent<room3storage>();
                storage.doorPoint = partOf(host, "DoorPoint");
                for (devices::Lever* lever : room.getComponentsInChildren<devices::Lever>(true)) {
                    storage.levers.emplace_back(lever);
                    lever->room3storage = &storage;
                }
            }};
}

}  // namespace events
