#pragma once
// What the intro triggers use of the opening's guards and cell door; the story subsystem derives from these.
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"

namespace world {

class IntroGuardService : public engine::Component {
public:
    bool needtoexit = false;  // the guard waits for the player to leave the cell
    bool timepl = false;      // the guard has started gassing the cell
    // Starts the guard's radio conversation; only the first call acts.
    virtual void Comm() = 0;
};

class IntroDoorService : public engine::Component {
public:
    std::vector<engine::AudioClipPtr> closedoor;
    bool needtoclose = false;
    virtual void Close() = 0;
};

}  // namespace world
