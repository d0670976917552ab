#include "walker.hpp"

#include <algorithm>
#include <cmath>

#include "driver.hpp"
#include "engine/input/input.hpp"
#include "reading.hpp"

namespace autoplay {

namespace {

// The look turns 0.1 axis units per pixel and the body twice that in degrees.
constexpr float kDegreesPerPixel = engine::Input::kMouseAxisPerPixel * 2;
// Of the turn still to go, the share given in one frame, so the look settles without overshooting.
constexpr float kTurnShare = 0.5f;
constexpr float kMostPixelsPerFrame = 150;
// Facing within this of the way, the player walks on while turning.
constexpr float kWalkWithin = 35;

float heading(engine::Vec3 v) { return std::atan2(v.x, v.z) * engine::kRadToDeg; }

}  // namespace

float turnTowards(const Pose& pose, engine::Vec3 point) {
    const engine::Vec3 to = point - pose.position;
    if (to.x * to.x + to.z * to.z < 1e-6f) return 0;
    float turn = heading(to) - heading(pose.facing);
    while (turn > 180) turn -= 360;
    while (turn < -180) turn += 360;
    return turn;
}

void faceTowards(const Pose& pose, engine::Vec3 point, Driver& hands) {
    const float turn = turnTowards(pose, point);
    const float pixels = std::clamp(turn * kTurnShare / kDegreesPerPixel, -kMostPixelsPerFrame, kMostPixelsPerFrame);
    if (std::abs(pixels) >= 0.5f) hands.turn({pixels, 0});
}

void walkTowards(const Pose& pose, engine::Vec3 point, Driver& hands) {
    faceTowards(pose, point, hands);
    if (std::abs(turnTowards(pose, point)) < kWalkWithin)
        hands.hold(engine::KeyCode::W);
    else
        hands.letGo(engine::KeyCode::W);
}

void stand(Driver& hands) {
    hands.letGo(engine::KeyCode::W);
    hands.letGo(engine::KeyCode::S);
    hands.letGo(engine::KeyCode::A);
    hands.letGo(engine::KeyCode::D);
}

}  // namespace autoplay
