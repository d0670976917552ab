#pragma once
#include "frontend/scenes/scenes.hpp"

namespace events {

// What the chamber events put into the game's scenes: the door hand icon
// ("handsymbol") and the item pick-up icon ("pickupsymbol") on the play screen,
// and the label the night-vision overlay floats over each figure.
void addSceneParts(frontend::SceneParts& parts);

}  // namespace events
