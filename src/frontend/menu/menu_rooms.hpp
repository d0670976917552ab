#pragma once
// The title screen's background: built-in rooms shown as scenery behind the
// menu, one at a time, with the sweeping camera standing in them.
#include <vector>

#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace frontend {

// The rooms, each hidden, with only what draws and lights it kept: a room's
// scripts (triggers, devices, ambience) have no game to play in on the menu.
// Rooms the content set lacks are left out.
std::vector<engine::Handle<engine::GameObject>> buildMenuRooms(engine::World& world);

}  // namespace frontend
