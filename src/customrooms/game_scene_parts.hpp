#pragma once
#include "frontend/scenes/scenes.hpp"

namespace customrooms {

// What the custom-room subsystem puts into the game's scenes: the loader of
// the room files in both start-up room scenes, and the main menu's button to
// the map editor.
void addSceneParts(frontend::SceneParts& parts);

}  // namespace customrooms
