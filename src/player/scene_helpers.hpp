#pragma once
// Small behaviours a scene puts on its objects where it wants them: a steady
// spin, a grow-then-stop, a blinking label and a key that reloads the scene.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace player {

// Turns its object about its own axes, in degrees per second of game time times `speed`.
class RotateObject : public engine::Component {
public:
    float x = 0, y = 0, z = 0;
    float speed = 1;

    void update() override;
};

// Grows its object's scale by a fixed share of `maxSize` every rendered frame,
// paused or not, until the x scale reaches `maxSize.x`; then removes itself.
class ScaleAnim : public engine::Component {
public:
    engine::Vec3 maxSize{1, 1, 1};
    float speed = 0.01f;

    void update() override;
};

// Shows and hides the text label on its object every 1.5 s of game time.
class Timer : public engine::Component {
public:
    static constexpr float kPeriod = 1.5f;

    bool labelVisible = true;

    void Flip();

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;
};

// The R key loads the running scene again.
class UtilityBehaviors : public engine::Component {
public:
    void update() override;
};

}  // namespace player
