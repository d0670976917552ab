#pragma once
#include "frontend/scenes/scenes.hpp"

namespace player {

// Far below the facility, where nothing of it is seen or heard.
inline constexpr float kPocketDimensionDepth = -400;

// What the player subsystem puts into the game's scenes: the blink and stamina
// meters and the screen covers on the play screen, the pocket dimension the
// old creature carries the player to, and the spawner that places the player
// of a new game.
void addSceneParts(frontend::SceneParts& parts);

}  // namespace player
