#pragma once
// How a careful player stays alive: the statue kept in view while it could come
// on, and blinks taken while it can't.
#include <optional>

#include "engine/core/math.hpp"

namespace autoplay {

class Driver;
class Reading;
struct Pose;

// The statue that must stay in view: near enough to matter, with nothing
// between it and the player.
std::optional<engine::Vec3> statueToWatch(const Reading& sight, const Pose& pose);

// A statue near enough to reach the player during a blink, with nothing between them.
bool statueCouldReach(const Reading& sight, const Pose& pose);

// Blinks before the meter runs out, at a moment when no statue could reach the
// player during the blink; true when it blinked.
bool blinkWhenSafe(const Reading& sight, const Pose& pose, Driver& hands);

}  // namespace autoplay
