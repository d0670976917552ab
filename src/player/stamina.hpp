#pragma once
#include "engine/core/component.hpp"

namespace player {

// The stamina meter on the screen overlay, as the controller and the walk
// reader see it: whether the meter's sprint toggle asks to run.
class Stamina : public engine::Component {
public:
    bool run = false;
};

}  // namespace player
