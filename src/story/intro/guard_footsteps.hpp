#pragma once
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"

namespace story {

// A walking guard's footsteps, called by its walk's clip at each step.
class GuardFootSteps : public engine::Component {
public:
    static constexpr float kVolume = 0.3f;

    std::vector<engine::AudioClipPtr> steps;

    void playFootStep();

    void awake() override;
    void describeMethods(engine::MethodTable& m) const override;
};

}  // namespace story
