#pragma once
// Walking as a player walks: turning the body with the mouse towards where the
// way goes and holding W while it faces that way.
#include "engine/core/math.hpp"

namespace autoplay {

class Driver;
struct Pose;

// Degrees the body must turn to face a point, level; positive to the right.
float turnTowards(const Pose& pose, engine::Vec3 point);

// Turns towards the point and walks on while facing it; stands to turn further.
void walkTowards(const Pose& pose, engine::Vec3 point, Driver& hands);
// Turns towards the point without walking.
void faceTowards(const Pose& pose, engine::Vec3 point, Driver& hands);
// Lets go of the walking keys.
void stand(Driver& hands);

}  // namespace autoplay
