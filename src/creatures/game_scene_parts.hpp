#pragma once
#include "engine/core/math.hpp"
#include "frontend/scenes/scenes.hpp"

namespace creatures {

// The forest behind the forest door: its room template, and where it stands.
inline constexpr const char* kForestRoom = "forest";
inline const engine::Vec3 kForestAt{200, -400, 0};

// What the creatures put into the game's scenes: the spawner that places a
// new game's player and creatures, and the console's list of the figures it
// can spawn.
void addSceneParts(frontend::SceneParts& parts);

}  // namespace creatures
