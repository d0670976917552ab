#pragma once
#include "frontend/scenes/scenes.hpp"

namespace customrooms {

// What the custom-room subsystem puts into the game's scenes: the loader of
// the room files in both start-up room scenes.
void addSceneParts(frontend::SceneParts& parts);

}  // namespace customrooms
