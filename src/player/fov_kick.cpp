#include "player/fov_kick.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

namespace player {

void FovKick::Setup(engine::Camera& camera) {
    camera_ = &camera;
    originalFov_ = camera.fieldOfView;
}

float FovKick::share() const {
    if (!camera_ || FOVIncrease == 0) return 0;
    return std::clamp((camera_->fieldOfView - originalFov_) / FOVIncrease, 0.0f, 1.0f);
}

void FovKick::apply(float s) {
    if (camera_) camera_->fieldOfView = originalFov_ + FOVIncrease * std::clamp(s, 0.0f, 1.0f);
}

// Both routines start from wherever the last one left the view, so a change of
// mind half way carries on smoothly.
engine::Routine FovKick::FOVKickUp() {
    float s = share();
    while (camera_ && s < 1 && TimeToIncrease > 0) {
        s += camera_->world().time().deltaTime / TimeToIncrease;
        apply(s);
        co_await engine::NextFrame{};
    }
    apply(1);
}

engine::Routine FovKick::FOVKickDown() {
    float s = share();
    while (camera_ && s > 0 && TimeToDecrease > 0) {
        s -= camera_->world().time().deltaTime / TimeToDecrease;
        apply(s);
        co_await engine::NextFrame{};
    }
    apply(0);
}

}  // namespace player
