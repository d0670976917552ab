#include "buttons.hpp"

#include <cmath>
#include <limits>

#include "driver.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/key_code.hpp"
#include "reading.hpp"
#include "walker.hpp"

namespace autoplay {

namespace {

// Nearer than this (level) to where the way turns, the walker stands and waits for the hand.
constexpr float kCloseEnough = 0.15f;

}  // namespace

const engine::GameObject* nearestButton(const DoorSeen& door, const Pose& pose) {
    const engine::GameObject* button = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const engine::GameObject* b : door.buttons) {
        const float d = engine::distance(b->transform().position(), pose.position);
        if (d < nearest) {
            nearest = d;
            button = b;
        }
    }
    return button;
}

bool reachAndPress(const Reading& sight, const Pose& pose, const engine::GameObject& button, Driver& hands,
                   const std::optional<engine::Vec3>& watch) {
    if (sight.handOver() == &button) {
        stand(hands);
        hands.press(engine::KeyCode::E);
        return true;
    }
    // The hand shows once the player stands close enough.
    const engine::Vec3 at = button.transform().position();
    const engine::NavPath way = sight.wayFromTo(pose.position, at);
    const engine::Vec3 next = way.corners.size() > 1 ? way.corners[1] : at;
    if (std::hypot(next.x - pose.position.x, next.z - pose.position.z) > kCloseEnough)
        walkTowards(pose, next, hands, watch);
    else
        stand(hands);
    return false;
}

}  // namespace autoplay
