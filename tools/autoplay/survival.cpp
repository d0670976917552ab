#include "survival.hpp"

#include "driver.hpp"
#include "reading.hpp"

namespace autoplay {

namespace {

// A statue in sight of the player within this is watched.
constexpr float kWatchWithin = 30;
// One nearer than this is watched even when it seems out of sight: its sight is tested twice a second.
constexpr float kAlwaysWatchWithin = 8;
// A blink lets the statue cover about 12 units; beyond this it can't reach the player.
constexpr float kBlinkSafeBeyond = 16;
// The blink is taken once the meter is down to this.
constexpr int kBlinkAt = 4;

}  // namespace

std::optional<engine::Vec3> statueToWatch(const Reading& sight, const Pose& pose) {
    std::optional<engine::Vec3> nearest;
    float best = kWatchWithin;
    for (const CreatureSeen& statue : sight.statues()) {
        const float d = engine::distance(statue.at, pose.position);
        if (d >= best || (!statue.sightOfPlayer && d >= kAlwaysWatchWithin)) continue;
        best = d;
        nearest = statue.at;
    }
    return nearest;
}

bool statueCouldReach(const Reading& sight, const Pose& pose) {
    for (const CreatureSeen& statue : sight.statues())
        if (statue.sightOfPlayer && engine::distance(statue.at, pose.position) < kBlinkSafeBeyond) return true;
    return false;
}

bool blinkWhenSafe(const Reading& sight, const Pose& pose, Driver& hands) {
    if (sight.blinkMeter() > kBlinkAt || statueCouldReach(sight, pose)) return false;
    hands.press(engine::KeyCode::Space);
    return true;
}

}  // namespace autoplay
