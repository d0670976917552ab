#pragma once
#include "frontend/scenes/scenes.hpp"

namespace player {

// What the player subsystem puts into the game's scenes: the spawner that
// places the player of a new game.
void addSceneParts(frontend::SceneParts& parts);

}  // namespace player
