#pragma once
// Walking as a player walks: the mouse turns the body, W A S D step.
#include <optional>

#include "engine/core/math.hpp"

namespace autoplay {

class Driver;
struct Pose;

// Degrees the body must turn to face a point, level; positive to the right.
float turnTowards(const Pose& pose, engine::Vec3 point);

// Walks towards the point: turns to face it and walks on while facing it
// nearly enough. With something to keep in view, faces that instead and steps
// towards the point with whichever of W A S D lie that way.
void walkTowards(const Pose& pose, engine::Vec3 point, Driver& hands,
                 const std::optional<engine::Vec3>& keepInView = std::nullopt);
// Turns towards the point without walking.
void faceTowards(const Pose& pose, engine::Vec3 point, Driver& hands);
// Lets go of the walking keys.
void stand(Driver& hands);

}  // namespace autoplay
