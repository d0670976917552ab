#pragma once
#include "frontend/scenes/scenes.hpp"

namespace creatures {

// What the creatures put into the game's scenes: the spawner that places a
// new game's player and creatures, and the console's list of the figures it
// can spawn.
void addSceneParts(frontend::SceneParts& parts);

}  // namespace creatures
