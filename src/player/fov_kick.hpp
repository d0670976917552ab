#pragma once
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Camera;
}

namespace player {

// Widens the camera's field of view a little while the player starts running
// and narrows it back when walking resumes. The controller runs the routines.
class FovKick {
public:
    float FOVIncrease = 3;     // degrees added at full kick
    float TimeToIncrease = 1;  // seconds from rest to full kick
    float TimeToDecrease = 1;  // seconds from full kick back to rest

    void Setup(engine::Camera& camera);
    engine::Routine FOVKickUp();
    engine::Routine FOVKickDown();

private:
    // How far the kick is now, 0 (rest) to 1 (full).
    float share() const;
    void apply(float share);

    engine::Handle<engine::Camera> camera_;
    float originalFov_ = 60;
};

}  // namespace player
