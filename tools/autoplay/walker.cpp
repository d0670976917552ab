#include "walker.hpp"

#include <algorithm>
#include <cmath>

#include "driver.hpp"
#include "engine/input/input.hpp"
#include "reading.hpp"

namespace autoplay {

namespace {

using engine::KeyCode;

// The look turns 0.1 axis units per pixel and the body twice that in degrees.
constexpr float kDegreesPerPixel = engine::Input::kMouseAxisPerPixel * 2;
// Of the turn still to go, the share given in one frame, so the look settles without overshooting.
constexpr float kTurnShare = 0.5f;
constexpr float kMostPixelsPerFrame = 150;
// Facing within this of the way, the player walks on while turning.
constexpr float kWalkWithin = 35;
// A key steps along its axis when the way lies within 67.5 degrees of it: eight directions.
constexpr float kKeyShare = 0.38f;

float heading(engine::Vec3 v) { return std::atan2(v.x, v.z) * engine::kRadToDeg; }

void holdIf(Driver& hands, KeyCode key, bool down) {
    if (down)
        hands.hold(key);
    else
        hands.letGo(key);
}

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

void walkTowards(const Pose& pose, engine::Vec3 point, Driver& hands, const std::optional<engine::Vec3>& keepInView) {
    if (!keepInView) {
        faceTowards(pose, point, hands);
        holdIf(hands, KeyCode::W, std::abs(turnTowards(pose, point)) < kWalkWithin);
        holdIf(hands, KeyCode::S, false);
        holdIf(hands, KeyCode::A, false);
        holdIf(hands, KeyCode::D, false);
        return;
    }
    faceTowards(pose, *keepInView, hands);
    const engine::Vec3 f = pose.facing;
    const engine::Vec3 right{f.z, 0, -f.x};
    engine::Vec3 way = point - pose.position;
    way.y = 0;
    const float length = way.magnitude();
    const float ahead = length > 0 ? engine::dot(way, f) / length : 0;
    const float aside = length > 0 ? engine::dot(way, right) / length : 0;
    holdIf(hands, KeyCode::W, ahead > kKeyShare);
    holdIf(hands, KeyCode::S, ahead < -kKeyShare);
    holdIf(hands, KeyCode::D, aside > kKeyShare);
    holdIf(hands, KeyCode::A, aside < -kKeyShare);
}

void stand(Driver& hands) {
    hands.letGo(KeyCode::W);
    hands.letGo(KeyCode::S);
    hands.letGo(KeyCode::A);
    hands.letGo(KeyCode::D);
}

}  // namespace autoplay
