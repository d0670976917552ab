#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace player {

class FirstPersonController;
class Stamina;

// On the camera body's node: tells its animation whether the player moves and
// which walking rhythm to use.
class Walk : public engine::Component {
public:
    static constexpr float kRunAmplitude = 0.0015f;
    static constexpr float kRunFrequency = 0.5f;

    engine::Handle<Stamina> stamina;
    engine::Handle<FirstPersonController> fpc;

    void start() override;
    void update() override;
};

}  // namespace player
