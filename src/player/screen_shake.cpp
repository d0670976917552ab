/*
 * Tilts the node at random about x and y in two ways. ShakeCamera adds to the amount and the level
 * and starts ShakeRoutine unless it is running; the routine lowers both frame by frame and puts
 * the rotation back to the identity at the end. While shakeWithOutTime is set, update eases toward
 * a new random tilt each frame, with no decay of its own.
 */
#include "player/screen_shake.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace player {

namespace {

// Straight-line blend of two rotations, made unit again, along the shorter way.
engine::Quat nlerp(engine::Quat a, engine::Quat b, float t) {
    if (engine::dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return engine::Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

}  // namespace

void ScreenShake::ShakeCamera(float amount, float duration) {
    shakeAmount += guard_.finite(*this, "shake amount", amount, 0);
    shakeDuration += guard_.finite(*this, "shake duration", duration, 0);
    // A request during a shake adds to what is left, and the fraction is then measured from the
    // new sums.
    startAmount = shakeAmount;
    startDuration = shakeDuration;
    if (!isRunning) startRoutine("ShakeRoutine", ShakeRoutine());
}

engine::Quat ScreenShake::drawOffset() const {
    const engine::Vec3 p = world().random().insideUnitSphere() * shakeAmount;
    return engine::Quat::euler(p.x, p.y, 0);
}

void ScreenShake::easeTowards(engine::Quat target, float dt) {
    transform().setLocalRotation(nlerp(transform().localRotation(), target, engine::clamp01(dt * smoothAmount)));
}

engine::Routine ScreenShake::ShakeRoutine() {
    isRunning = true;
    while (shakeDuration > kEndLevel) {
        const float dt = world().time().deltaTime;
        const engine::Quat target = drawOffset();  // the amount lags one step behind the level
        remainingFraction = startDuration > 0 ? shakeDuration / startDuration : 0;
        shakeAmount = remainingFraction * startAmount;
        // Loses a share of itself per step: from 1, with 0.02 s frames, it falls below 0.01 after
        // about 228 steps, or 4.6 s. The limit on dt keeps the factor from going negative.
        shakeDuration *= 1 - std::min(dt, 1.0f);
        if (smooth)
            easeTowards(target, dt);
        else
            transform().setLocalRotation(target);
        co_await engine::NextFrame{};
    }
    transform().setLocalRotation(engine::Quat::identity());
    isRunning = false;
}

void ScreenShake::update() {
    if (!shakeWithOutTime) return;
    shakeAmount = guard_.finite(*this, "shakeAmount", shakeAmount, 0);
    easeTowards(drawOffset(), world().time().deltaTime);
}

}  // namespace player
