#pragma once
#include <cstdint>

namespace engine {

// The clock that game code reads. Scaled values stand still at time scale 0;
// unscaled ones always run (UI, input).
struct Time {
    float deltaTime = 0;          // scaled length of this frame
    float unscaledDeltaTime = 0;  // real length of this frame
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    double time = 0;          // scaled seconds since the world began
    double unscaledTime = 0;  // real seconds since the world began
    double fixedTime = 0;     // scaled time of the last fixed step
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
    float maximumDeltaTime = 1.0f / 3.0f;  // longest frame the fixed steps catch up on
};

}  // namespace engine
