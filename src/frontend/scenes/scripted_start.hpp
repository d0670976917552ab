#pragma once
// For a run that reproduces a game (the command line's seed, the headless face
// and CI): starts a new game with the given seed as soon as the main menu is
// there, and, when asked, also taps once the loading screen waits for it.
#include <string>

#include "engine/core/component.hpp"

namespace engine {
class World;
}

namespace frontend {

class ScriptedStart : public engine::Component {
public:
    std::string saveName = "reproduced";
    std::string seed;
    bool tapToPlay = false;

    void update() override;

private:
    bool started_ = false;
    int touchFrames_ = 0;  // frames the tap's finger has rested; 0 before the tap
};

// Adds the scripted start on an object that outlives the scene changes.
ScriptedStart& addScriptedStart(engine::World& world, std::string seed, bool tapToPlay);

}  // namespace frontend
