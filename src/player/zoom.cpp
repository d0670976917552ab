#include "player/zoom.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "player/health.hpp"
#include "player/motion_blur.hpp"

namespace player {

float Zoom::fieldOfViewAt(double t, float sway) {
    return kRestFieldOfView + static_cast<float>(std::cos(std::numbers::pi * t / (kPeriodSeconds / 2))) * sway / 1.5f;
}

void Zoom::FakeZoom(float distance) {
    // A distance that is no number would sway the view into nothing.
    if (distance == 0 || !std::isfinite(distance)) return;
    dist = distance;
    zoom = true;
}

void Zoom::start() {
    dist = kNear;
    blur = gameObject().getComponentInChildren<MotionBlur>();
}

void Zoom::update() {
    engine::World& w = world();
    if (!health) health = w.findObjectOfType<Health>();
    // Looking the main camera up walks the whole scene: only when the one kept is gone or off.
    if (!camera_ || !camera_->isActiveAndEnabled()) camera_ = engine::Camera::main(w);
    engine::Camera* camera = camera_.get();
    const double t = w.time().time;
    const float dt = w.time().deltaTime;
    const float swing = std::sin(1 + dt / 20);
    auto setView = [&](float fov) {
        if (camera) camera->fieldOfView = fov;
    };
    if (gateA) {
        currentZoom = 60 * swing;
        setView(fieldOfViewAt(t, currentZoom));
    }
    if (auto* statue = zev173.get(); statue && !zoom)
        dist = statue->getCaptured() ? kNear
                                     : engine::distance(transform().position(), engine::componentOf(statue)->transform().position());
    const float bloodloss = health ? health->Bloodloss : 0;
    if (dist < kNear && !gateA) {
        currentZoom = 15 * swing * std::max((kSwayReach - dist) / kSwayReach, 0.0f);
        currentBlur = std::max(std::min((kNear - dist) / 6, 0.9f), 0.0f);
        const float heldBlur = health ? health->blurAmount : 0;
        if (blur && !blur->inPD && !zoom && heldBlur <= 1.5f * currentBlur)
            blur->blurAmount = 1.5f * currentBlur;
        setView(fieldOfViewAt(t, currentZoom));
    } else if (bloodloss > 0 && bloodloss < Health::kDeadAt) {
        currentZoom = bloodloss * 0.1f;
        setView(fieldOfViewAt(t, currentZoom));
    } else if (!gateA && !(camera && camera->fieldOfView == kRestFieldOfView && currentZoom == 0 && currentBlur == 0)) {
        // The last sway has ended: back to rest once, then idle.
        setView(kRestFieldOfView);
        currentZoom = 0;
        currentBlur = 0;
        // The pocket dimension's blur fades by itself; ending a sway must not cut it short.
        if (blur && !blur->inPD) blur->blurAmount = 0;
    }
}

}  // namespace player
