#pragma once
// Tells the renderer the placed facility's rooms and the generated doors
// between them, so that it draws only the rooms a camera can see into.
#include <vector>

#include "devices/api/devices_services.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class World;
}

namespace mapgen {

void describeRoomOpenings(engine::World& world, const std::vector<engine::Handle<devices::DoorScriptService>>& doors);

}  // namespace mapgen
