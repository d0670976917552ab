/*
 * Computes a small offset for a body part each frame from a sine bob and random jerks.
 */
#include "items/apparitions/twitch.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace items {

// With divisor 4, going from 10 towards 2 gives 8. The share is per call; deltaTime only tells a
// pause.
float Approach(float target, float current, float divisor, float deltaTime) {
    if (deltaTime == 0) return current;
    const float v = current + (target - current) * (1 / divisor);
    return target < current ? std::max(v, target) : std::min(v, target);
}

float sinSpeed(float t, float amplitude, float period, float phase) {
    const float w = 2 * engine::kPi / period;
    return w * amplitude * std::sin(w * (t + phase));
}

void Twitch::step(engine::World& world, engine::Transform& part) {
    const float dt = world.time().deltaTime;
    // Divisor 1 covers the whole way, so a jerk lasts one unpaused frame.
    PrevX = Approach(0, PrevX, 1, dt);
    PrevZ = Approach(0, PrevZ, 1, dt);
    const float bob = sinSpeed(static_cast<float>(world.time().time), 0.001f, 2, 0);
    engine::Random& random = world.random();
    // One frame in 25, on average, the body jerks.
    if (random.range(0, 25) == 1) {
        PrevX = random.range(0.1f, 0.2f);
        PrevZ = random.range(0.1f, 0.2f);
    }
    temp = random.range(-0.1f, 0.1f);
    // This overwrites the local position, so the part's rest place is its parent's origin.
    // Sideways it moves at most 0.2 * 0.1 = 0.02.
    part.setLocalPosition({PrevX * temp, bob, temp * PrevZ});
}

}  // namespace items
