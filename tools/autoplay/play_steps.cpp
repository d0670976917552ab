#include "play_steps.hpp"

#include <cmath>
#include <limits>

#include "driver.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/platform/text.hpp"
#include "reading.hpp"
#include "walker.hpp"

namespace autoplay {

namespace {

using engine::text::formatInt;

// Corners closer than this (level) count as reached.
constexpr float kCornerReach = 0.6f;
// How often the way is looked up again while walking it.
constexpr int kReplanFrames = 25;
// A closed door this near the end of a way that stops short is the door in the way.
constexpr float kDoorNearWayEnd = 3.5f;
// Frames without getting nearer than this before the walker counts as held up.
constexpr int kHeldUpFrames = 200;
constexpr float kHeldUpDistance = 0.3f;
// Frames a door is given to open after its button was pressed.
constexpr int kDoorAnswerFrames = 120;

float level(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::string where(engine::Vec3 p) {
    return "(" + formatInt(std::lround(p.x)) + ", " + formatInt(std::lround(p.z)) + ")";
}

// Walks to a room over the navigation mesh, opening the doors on the way with
// their buttons: up to each button until the hand shows over it, then E.
class GoToRoom : public Step {
public:
    using Choice = std::optional<RoomSeen> (*)(const Reading&);
    GoToRoom(std::string purpose, Choice choose) : purpose_(std::move(purpose)), choose_(choose) {}

    std::string what() const override { return purpose_; }
    long long patience() const override { return 6000; }

    Progress tick(const Reading& sight, Driver& hands) override {
        const auto pose = sight.player();
        if (!pose) return Progress::going();
        if (!target_) {
            target_ = choose_(sight);
            if (!target_) return Progress::stuck("no room to go to");
        }
        if (sight.room() == target_->name) {
            stand(hands);
            return Progress::done("in " + target_->name + ", " + formatInt(doorsOpened_) + " doors opened on the way");
        }
        if (pressedFor_) return waitForDoor(sight, hands);
        if (heldUp(*pose)) return Progress::stuck("held up at " + where(pose->position) + " on the way to " + target_->name);
        if (--replanIn_ <= 0 || way_.corners.empty()) {
            way_ = sight.wayFromTo(pose->position, target_->at);
            replanIn_ = kReplanFrames;
            if (way_.status == engine::NavMeshPathStatus::Invalid)
                return Progress::stuck("no way to " + target_->name + " on the navigation mesh");
        }
        while (!way_.corners.empty() && level(way_.corners.front(), pose->position) < kCornerReach)
            way_.corners.erase(way_.corners.begin());
        if (!way_.corners.empty()) {
            walkTowards(*pose, way_.corners.front(), hands);
            return Progress::going();
        }
        if (way_.status == engine::NavMeshPathStatus::Complete)
            return Progress::stuck("at the middle of " + target_->name + ", but the game says the room is " + sight.room());
        return openDoorAhead(sight, *pose, hands);
    }

private:
    // At the end of a way that stops short: the closed door there, by its nearest button.
    Progress openDoorAhead(const Reading& sight, const Pose& pose, Driver& hands) {
        const DoorSeen* door = nullptr;
        const auto doors = sight.doors();
        float best = kDoorNearWayEnd;
        for (const DoorSeen& d : doors)
            if (!d.opened && level(d.at, pose.position) < best) {
                best = level(d.at, pose.position);
                door = &d;
            }
        if (!door) return Progress::stuck("the way to " + target_->name + " stops at " + where(pose.position) + " with no door there");
        if (door->key > 0)
            return Progress::stuck("the door at " + where(door->at) + " asks for keycard " + formatInt(door->key));
        const engine::GameObject* button = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (const engine::GameObject* b : door->buttons) {
            const float d = engine::distance(b->transform().position(), pose.position);
            if (d < nearest) {
                nearest = d;
                button = b;
            }
        }
        if (!button) return Progress::stuck("the door at " + where(door->at) + " has no button");
        if (sight.handOver() == button) {
            stand(hands);
            hands.press(engine::KeyCode::E);
            pressedFor_ = kDoorAnswerFrames;
            door_ = door->door;
            return Progress::going();
        }
        // Up to the button: the hand shows once the player stands close enough.
        const engine::Vec3 at = button->transform().position();
        const engine::NavPath toButton = sight.wayFromTo(pose.position, at);
        const engine::Vec3 next = toButton.corners.size() > 1 ? toButton.corners[1] : at;
        if (level(next, pose.position) > 0.15f)
            walkTowards(pose, next, hands);
        else
            faceTowards(pose, at, hands);
        return Progress::going();
    }

    Progress waitForDoor(const Reading& sight, Driver& hands) {
        for (const DoorSeen& d : sight.doors())
            if (d.door == door_ && d.opened) {
                pressedFor_ = 0;
                ++doorsOpened_;
                way_ = {};
                return Progress::going();
            }
        if (--pressedFor_ > 0) return Progress::going();
        stand(hands);
        return Progress::stuck("the door stayed shut when its button was pressed");
    }

    bool heldUp(const Pose& pose) {
        const float d = level(pose.position, target_->at);
        if (d < closest_ - kHeldUpDistance) {
            closest_ = d;
            sinceCloser_ = 0;
            return false;
        }
        return ++sinceCloser_ > kHeldUpFrames * 3;
    }

    std::string purpose_;
    Choice choose_;
    std::optional<RoomSeen> target_;
    engine::NavPath way_;
    int replanIn_ = 0;
    int pressedFor_ = 0;
    const engine::GameObject* door_ = nullptr;
    int doorsOpened_ = 0;
    float closest_ = std::numeric_limits<float>::max();
    int sinceCloser_ = 0;
};

// The room nearest the start room: the first walk of every game.
std::optional<RoomSeen> nextToTheStart(const Reading& sight) {
    const auto pose = sight.player();
    if (!pose) return std::nullopt;
    std::optional<RoomSeen> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const RoomSeen& room : sight.rooms()) {
        const float d = level(room.at, pose->position);
        if (room.name == sight.room() || d < 1) continue;
        if (d < bestDistance) {
            bestDistance = d;
            best = room;
        }
    }
    return best;
}

class Unplanned : public Step {
public:
    explicit Unplanned(Ending ending) : ending_(ending) {}
    std::string what() const override { return "find the way to " + std::string(endingName(ending_)); }
    Progress tick(const Reading&, Driver&) override { return Progress::stuck("no route is planned for it yet"); }

private:
    Ending ending_;
};

}  // namespace

Steps routeSteps(Ending ending) {
    Steps steps;
    steps.push_back(std::make_unique<GoToRoom>("walk out of the start room", &nextToTheStart));
    steps.push_back(std::make_unique<Unplanned>(ending));
    return steps;
}

}  // namespace autoplay
