#pragma once
#include <string>

#include "engine/core/component.hpp"

namespace frontend {

// The main menu's choices for the next game, handed to the generation scene on
// the menu root, which outlives the menu. Data only; the loading screen reads it
// and destroys it when it closes. An empty text is the only "not given".
class MainMenuPreferences : public engine::Component {
public:
    std::string loadSave;  // the save to load; empty for a new game
    int mapSeed = 0;       // below 1: no seed was given
    std::string saveName;  // the new game's save name; empty for a load
    bool intro = false;
    bool easy = false;
    bool normal = false;
    bool hard = false;
};

}  // namespace frontend
