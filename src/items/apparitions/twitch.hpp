#pragma once
// The shiver of the apparitions' bodies: a slow bob and now and then a jerk
// that dies away at once.
#include "engine/core/math.hpp"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace items {

// Moves `current` towards `target` by a share 1/divisor of the way, never past
// it; in a paused frame (no time passes) it stays.
float Approach(float target, float current, float divisor, float deltaTime);
float sinSpeed(float t, float amplitude, float period, float phase);

struct Twitch {
    float PrevX = 0;
    float PrevZ = 0;
    float temp = 0;

    // One frame of the shiver on the body part's local position.
    void step(engine::World& world, engine::Transform& part);
};

}  // namespace items
