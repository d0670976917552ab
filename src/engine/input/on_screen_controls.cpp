/*
 * Turns the fingers handed to each control into state that can be read as a key or an axis.
 * Enabling a control registers it with the world's Input, if there is one, and disabling removes
 * it. In between, track rebuilds the state from scratch, and axis answers from it until the next
 * call.
 */
#include "engine/input/on_screen_controls.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace engine {

void OnScreenControl::onEnable() {
    if (auto* input = world().system<Input>()) input->addControl(*this);
}

void OnScreenControl::onDisable() {
    if (auto* input = world().system<Input>()) input->removeControl(*this);
}

void OnScreenButton::track(const std::vector<const Touch*>& fingers, Vec2) {
    pressed_ = std::any_of(fingers.begin(), fingers.end(), [](const Touch* t) { return isDown(*t); });
}

void OnScreenStick::track(const std::vector<const Touch*>& fingers, Vec2 screenSize) {
    value_ = {};
    auto finger = std::find_if(fingers.begin(), fingers.end(), [](const Touch* t) { return isDown(*t); });
    if (finger == fingers.end()) return;
    Vec2 center{region.center().x * screenSize.x, region.center().y * screenSize.y};
    // A 0.2 by 0.2 region on 1280x720 covers 256x144 pixels: the radius is 72, and a finger 36
    // pixels right of centre reads 0.5.
    float radius = 0.5f * std::min(region.width * screenSize.x, region.height * screenSize.y);
    if (radius <= 0) return;
    Vec2 offset = ((*finger)->position - center) / radius;
    float length = offset.magnitude();
    if (length <= deadZone) return;
    value_ = length > 1.0f ? offset / length : offset;
}

float OnScreenStick::axis(std::string_view name) const {
    if (name == horizontalAxis) return value_.x;
    if (name == verticalAxis) return value_.y;
    return 0.0f;
}

void OnScreenLookArea::track(const std::vector<const Touch*>& fingers, Vec2) {
    motion_ = {};
    // Lifted fingers are not filtered out, so their last movement still counts.
    for (const Touch* t : fingers) motion_ = motion_ + t->deltaPosition;
}

float OnScreenLookArea::axis(std::string_view name) const {
    if (name == horizontalAxis) return motion_.x * axisPerPixel;
    if (name == verticalAxis) return motion_.y * axisPerPixel;
    return 0.0f;
}

}  // namespace engine
