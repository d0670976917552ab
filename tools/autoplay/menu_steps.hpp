#pragma once
// From the splash to play, through the screens a player clicks: the first
// chooser, the main menu's new-game window, the loading screen.
#include <string>

#include "step.hpp"

namespace autoplay {

struct NewGame {
    std::string saveName;
    int seed = 0;
    bool intro = false;
};

// The steps from the splash to the first frame of play.
Steps startSteps(const NewGame& game);

}  // namespace autoplay
