/*
 * Works out rotations that turn a figure toward a point, level or pitched, at once or in steps
 * over several frames.
 */
#include "story/facing.hpp"

#include "engine/core/transform.hpp"

namespace story {

engine::Quat levelLook(const engine::Transform& from, engine::Vec3 target) {
    const engine::Vec3 at = from.position();
    const engine::Vec3 d{target.x - at.x, 0, target.z - at.z};
    if (d.magnitude() < 1e-6f) return from.rotation();
    return engine::Quat::lookRotation(d);
}

void faceLevel(engine::Transform& who, engine::Vec3 target) { who.setRotation(levelLook(who, target)); }

void facePoint(engine::Transform& who, engine::Vec3 target) {
    // With no distance there is no direction to look in, so the figure keeps its rotation.
    if (engine::distance(who.position(), target) < 1e-6f) return;
    who.lookAt(target);
}

void turnToward(engine::Transform& model, engine::Quat goal, float dt) {
    constexpr float kTurnRate = 3;
    // At 0.02 s a frame this covers 0.06 of the remaining angle, so the turn slows as it nears the
    // goal.
    model.setRotation(engine::slerp(model.rotation(), goal, kTurnRate * dt));
}

void turnTowardLevel(engine::Transform& model, engine::Vec3 target, float dt) {
    turnToward(model, levelLook(model, target), dt);
}

}  // namespace story
