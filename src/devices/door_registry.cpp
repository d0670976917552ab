/*
 * Keeps one door list per world, created on first request, and hands out the doors on active
 * objects.
 */
#include "devices/door_registry.hpp"

#include <algorithm>

#include "devices/door_script.hpp"
#include "engine/core/world.hpp"

namespace devices {

DoorRegistry& DoorRegistry::of(engine::World& world) {
    if (auto* registry = world.system<DoorRegistry>()) return *registry;
    return world.addSystem<DoorRegistry>();
}

std::vector<DoorScript*> DoorRegistry::activeDoors() {
    // Dropping dead handles first lets the loop below dereference every remaining one without a
    // check.
    std::erase_if(doors_, [](const engine::Handle<DoorScript>& h) { return !h; });
    std::vector<DoorScript*> out;
    out.reserve(doors_.size());
    for (const auto& door : doors_)
        if (door->gameObject().activeInHierarchy()) out.push_back(door.get());
    return out;
}

}  // namespace devices
