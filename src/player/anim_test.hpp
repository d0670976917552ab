#pragma once
#include "engine/core/component.hpp"
#include "player/api/player_services.hpp"

namespace player {

// The camera body animation on the node between the player's eyes and the
// camera: what the walk reader, the health and the death rules set on it.
class AnimTest : public engine::Component, public AnimTestService {
public:
    static constexpr float kWalkAmplitude = 0.0025f;
    static constexpr float kWalkFrequency = 0.8f;

    bool walk = false;
    bool death = false;
    float deathAngle = 0;
    float addAngle = 0;     // extra roll amplitude, in thousandths
    float addRotAngle = 0;  // constant roll, degrees
    float amplitude = kWalkAmplitude;
    float frequency = kWalkFrequency;  // the bob period, seconds

    // Starts the death tilt.
    void Death();
    // Ends any death tilt and leaves a constant roll of `angle` degrees.
    void ChangeRotation(float angle) override;
};

}  // namespace player
