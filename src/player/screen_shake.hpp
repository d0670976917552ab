#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "player/api/player_services.hpp"
#include "player/field_guard.hpp"

namespace player {

// Jitters a node of the player's camera chain (one that rests at the
// identity) by requests that die away by themselves, or, while a caller holds
// the continuous mode, by a steady amount.
class ScreenShake : public engine::Component, public ScreenShakeService {
public:
    static constexpr float kEndLevel = 0.01f;

    float shakeAmount = 0;    // degrees
    float shakeDuration = 0;  // a decay level, not seconds
    float remainingFraction = 0;
    float startAmount = 0;
    float startDuration = 0;
    bool isRunning = false;
    bool smooth = false;
    float smoothAmount = 5;  // easing rate per second
    bool shakeWithOutTime = false;

    void ShakeCamera(float amount, float duration) override;

    void update() override;

private:
    engine::Routine ShakeRoutine();
    engine::Quat drawOffset() const;
    void easeTowards(engine::Quat target, float dt);

    FieldGuard guard_;
};

}  // namespace player
