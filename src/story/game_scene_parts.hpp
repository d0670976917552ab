#pragma once
#include "engine/core/math.hpp"
#include "frontend/scenes/scenes.hpp"

namespace story {

// The catalogue's opening: the cell block and the statue's chamber of a new
// game played with the intro, apart from the grid.
inline constexpr const char* kIntroArea = "intro";
inline constexpr const char* kIntroSpawn = "IntroSpawn";  // the player's marker in the cell
inline constexpr const char* kIntroDocument = "doc173";
inline constexpr const char* kIntroDocumentPlace = "Document";
inline const engine::Vec3 kIntroAt{-200, -400, 0};

// What the story puts into the game's scenes: in a new game with the intro,
// the opening under the wake-up's object, so that it runs from the tap that
// starts play, and its cell as the spawner's place for that player.
void addSceneParts(frontend::SceneParts& parts);

}  // namespace story
