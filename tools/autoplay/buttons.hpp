#pragma once
// Doors and their buttons as a player works them: up to the button until the
// hand shows over it, then E.
#include <optional>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace autoplay {

class Driver;
class Reading;
struct DoorSeen;
struct Pose;

// The door's button nearest the player, on the player's side of it; none when it has none.
const engine::GameObject* nearestButton(const DoorSeen& door, const Pose& pose);

// Walks up to the button, the statue kept in view if there is one to watch,
// and presses E once the hand shows over it; true in the frame it pressed.
bool reachAndPress(const Reading& sight, const Pose& pose, const engine::GameObject& button, Driver& hands,
                   const std::optional<engine::Vec3>& watch);

}  // namespace autoplay
