#pragma once
#include "frontend/scenes/scenes.hpp"

namespace player {

// Far below the facility, where nothing of it is seen or heard.
inline constexpr float kPocketDimensionDepth = -400;

// What the player subsystem puts into the game's scenes: the blink and stamina
// meters and the screen covers on the play screen, and the pocket dimension the
// old creature carries the player to.
void addSceneParts(frontend::SceneParts& parts);

}  // namespace player
