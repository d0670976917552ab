#pragma once
// The state machine an Animator runs: named states, each playing one clip,
// and the state it enters first. Game code tells door and creature kinds
// apart by the controller's name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace engine {

struct AnimatorController {
    struct State {
        std::string name;
        AnimationClipPtr clip;
    };

    std::string name;
    std::vector<State> states;
    std::string entryState;  // empty: the first state
    float entryTime = 0;     // how far into the entry state it starts, 0 to 1 of its length

    const State* find(std::string_view state) const;
    const State* entry() const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

// What makes a controller unusable, for a log line; empty when it is sound.
std::string controllerProblem(const AnimatorController& controller);

}  // namespace engine
