#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"

namespace engine {

// Plays named states of an animation controller. Models are rigid here, so a
// state is a name and a clock that game code reads (doors, creatures) and
// that culling can pause by disabling the component.
class Animator : public Component {
public:
    std::string controllerName;  // empty: no controller
    float speed = 1.0f;

    // Enters a state from its start; playing the state already running goes on with it.
    void play(const std::string& state) {
        if (state == state_) return;
        state_ = state;
        stateTime_ = 0;
    }
    const std::string& currentState() const { return state_; }
    // Seconds spent in the current state, scaled by speed.
    float stateTime() const { return stateTime_; }

    void update() override { stateTime_ += world().time().deltaTime * speed; }

private:
    std::string state_;
    float stateTime_ = 0;
};

}  // namespace engine
