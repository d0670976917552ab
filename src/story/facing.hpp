#pragma once
// Turning the story's figures toward what they watch.
#include "engine/core/math.hpp"

namespace engine {
class Transform;
}

namespace story {

// The rotation that looks from `from` toward `target` taken at `from`'s own
// height, so that it only turns about the vertical; `from`'s rotation when the
// two stand on one vertical line.
engine::Quat levelLook(const engine::Transform& from, engine::Vec3 target);
void faceLevel(engine::Transform& who, engine::Vec3 target);
// Faces the point itself, pitching as need be.
void facePoint(engine::Transform& who, engine::Vec3 target);
// One frame of a figure's turn toward a goal: spherical steps of 3 x the frame time.
void turnToward(engine::Transform& model, engine::Quat goal, float dt);
void turnTowardLevel(engine::Transform& model, engine::Vec3 target, float dt);

}  // namespace story
