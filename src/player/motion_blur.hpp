#pragma once
#include "engine/render/image_effects.hpp"
#include "player/api/player_services.hpp"
#include "player/field_guard.hpp"

namespace player {

// The player camera's accumulation blur, with the game's fade out of the
// pocket dimension: while `inPD` is set the blur thins out by itself and the
// health leaves it alone; once it is gone the health drives it again.
class MotionBlur : public engine::MotionBlurEffect, public MotionBlurService {
public:
    static constexpr float kPocketBlur = 0.9f;
    static constexpr float kPocketFadePerSecond = 0.03f;

    bool inPD = false;

    void InPD() override;
    void setBlurAmount(float value) override { blurAmount = value; }
    void setInPD(bool value) override { inPD = value; }

    // After every other writer of the frame, before the picture is drawn.
    void lateUpdate() override;
    void describeFields(engine::FieldTable& f) const override;

private:
    FieldGuard guard_;
};

}  // namespace player
