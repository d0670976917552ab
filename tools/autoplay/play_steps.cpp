#include "play_steps.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "driver.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/platform/text.hpp"
#include "buttons.hpp"
#include "reading.hpp"
#include "save_step.hpp"
#include "survival.hpp"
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
// A way that passes this near a door's middle goes through its doorway.
constexpr float kThroughDoorway = 1.6f;
// How far before and past a doorway's middle the walker lines up with it.
constexpr float kDoorwayStep = 1.0f;
// Within this of a door the way is kept as planned, so the walker goes through in one piece.
constexpr float kNearDoor = 3.0f;
// A statue is passed this far to its side.
constexpr float kPassStatueBy = 1.4f;
// The open door nearer than this is the one just walked through.
constexpr float kDoorBehindWithin = 6.0f;
// Heights within this of each other are one floor.
constexpr float kSameFloor = 2.0f;
// Walking, the player is held up when it comes no nearer than this to the next corner in that many frames.
constexpr float kStillWithin = 0.1f;
constexpr int kStillFrames = 40;
// Frames a door is given to open after its button was pressed.
constexpr int kDoorAnswerFrames = 120;

float level(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::string where(engine::Vec3 p) {
    return "(" + formatInt(std::lround(p.x)) + ", " + formatInt(std::lround(p.z)) + ")";
}

// The mesh is cut with the doors away, so a way hugs a doorway's edge where the
// frame stands: a walker goes through the middle of each doorway on it.
void throughDoorMiddles(engine::NavPath& way, const std::vector<DoorSeen>& doors) {
    std::vector<engine::Vec3> out;
    for (std::size_t i = 0; i + 1 < way.corners.size(); ++i) {
        const engine::Vec3 a = way.corners[i], b = way.corners[i + 1];
        out.push_back(a);
        const engine::Vec3 ab{b.x - a.x, 0, b.z - a.z};
        const float length2 = ab.x * ab.x + ab.z * ab.z;
        if (length2 < 1e-4f) continue;
        std::vector<std::pair<float, engine::Vec3>> middles;
        for (const DoorSeen& door : doors) {
            if (std::abs(door.at.y - a.y) > kSameFloor) continue;
            const float t = ((door.at.x - a.x) * ab.x + (door.at.z - a.z) * ab.z) / length2;
            if (t <= 0 || t >= 1) continue;
            const engine::Vec3 onWay{a.x + ab.x * t, a.y, a.z + ab.z * t};
            if (level(onWay, door.at) >= kThroughDoorway) continue;
            // In square to the doorway: a step before it and a step past it.
            const float side = engine::dot(ab, door.across) > 0 ? 1.0f : -1.0f;
            const engine::Vec3 middle{door.at.x, a.y, door.at.z};
            middles.push_back({t, middle - door.across * (kDoorwayStep * side)});
            middles.push_back({t + 1e-4f, middle + door.across * (kDoorwayStep * side)});
        }
        std::sort(middles.begin(), middles.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
        for (const auto& m : middles) out.push_back(m.second);
    }
    if (!way.corners.empty()) out.push_back(way.corners.back());
    way.corners = std::move(out);
}

// Where to head for on the way to a point so as to pass a statue standing on
// the line at its side, rather than walk into it.
engine::Vec3 aroundStatues(const Reading& sight, const Pose& pose, engine::Vec3 point) {
    const engine::Vec3 ab{point.x - pose.position.x, 0, point.z - pose.position.z};
    const float length = ab.magnitude();
    if (length < 1e-3f) return point;
    const engine::Vec3 along = ab * (1 / length);
    const engine::Vec3 right{along.z, 0, -along.x};
    for (const CreatureSeen& statue : sight.statues()) {
        const engine::Vec3 to{statue.at.x - pose.position.x, 0, statue.at.z - pose.position.z};
        const float ahead = engine::dot(to, along);
        const float aside = engine::dot(to, right);
        if (ahead <= 0 || ahead >= length + kPassStatueBy || std::abs(aside) >= kPassStatueBy) continue;
        // Past it on the side the line already leans to.
        const float side = aside > 0 ? -1.0f : 1.0f;
        return {statue.at.x + right.x * side * kPassStatueBy, point.y, statue.at.z + right.z * side * kPassStatueBy};
    }
    return point;
}

// Walks to a room over the navigation mesh, opening the doors on the way with
// their buttons: up to each button until the hand shows over it, then E.
class GoToRoom : public Step {
public:
    using Choice = std::optional<RoomSeen> (*)(const Reading&);
    GoToRoom(std::string purpose, Choice choose) : purpose_(std::move(purpose)), choose_(choose) {}

    std::string what() const override { return purpose_; }
    long long patience() const override { return 6000; }
    void again() override {
        way_ = {};
        replanIn_ = 0;
        pressedFor_ = 0;
        door_ = nullptr;
        closest_ = std::numeric_limits<float>::max();
        sinceCloser_ = 0;
        stillFor_ = 0;
    }

    Progress tick(const Reading& sight, Driver& hands) override {
        const auto pose = sight.player();
        if (!pose) return Progress::going();
        if (!target_) {
            target_ = choose_(sight);
            if (!target_) return Progress::stuck("no room to go to");
        }
        // In, and clear of the doorway it came through.
        if (sight.room() == target_->name && !nearADoor(sight, *pose)) return arrived(hands);
        if (blinkWhenSafe(sight, *pose, hands)) return Progress::going();
        watch_ = statueToWatch(sight, *pose);
        if (pressedFor_) return waitForDoor(sight, hands);
        if (heldUp(*pose)) return Progress::stuck("held up at " + where(pose->position) + " on the way to " + target_->name);
        if ((--replanIn_ <= 0 && !nearADoor(sight, *pose)) || way_.corners.empty()) {
            way_ = sight.wayFromTo(pose->position, target_->at);
            replanIn_ = kReplanFrames;
            if (way_.status == engine::NavMeshPathStatus::Invalid)
                return Progress::stuck("no way to " + target_->name + " on the navigation mesh");
            throughDoorMiddles(way_, sight.doors());
        }
        while (!way_.corners.empty() && level(way_.corners.front(), pose->position) < kCornerReach)
            way_.corners.erase(way_.corners.begin());
        if (!way_.corners.empty() && !blocked(*pose)) {
            walkTowards(*pose, aroundStatues(sight, *pose, way_.corners.front()), hands, watch_);
            return Progress::going();
        }
        if (!way_.corners.empty()) return openDoorAhead(sight, *pose, hands);
        if (way_.status == engine::NavMeshPathStatus::Complete && sight.room() == target_->name) return arrived(hands);
        if (way_.status == engine::NavMeshPathStatus::Complete)
            return Progress::stuck("at the middle of " + target_->name + ", but the game says the room is " + sight.room());
        return openDoorAhead(sight, *pose, hands);
    }

private:
    Progress arrived(Driver& hands) {
        stand(hands);
        return Progress::done("in " + target_->name + ", " + formatInt(doorsOpened_) + " doors opened on the way");
    }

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
        const engine::GameObject* button = nearestButton(*door, pose);
        if (!button) return Progress::stuck("the door at " + where(door->at) + " has no button");
        if (reachAndPress(sight, pose, *button, hands, watch_)) {
            pressedFor_ = kDoorAnswerFrames;
            door_ = door->door;
        }
        return Progress::going();
    }

    Progress waitForDoor(const Reading& sight, Driver& hands) {
        for (const DoorSeen& d : sight.doors())
            if (d.door == door_ && d.opened) {
                pressedFor_ = 0;
                stillFor_ = 0;
                ++doorsOpened_;
                way_ = {};
                return Progress::going();
            }
        if (--pressedFor_ > 0) return Progress::going();
        stand(hands);
        return Progress::stuck("the door stayed shut when its button was pressed");
    }

    static bool nearADoor(const Reading& sight, const Pose& pose) {
        for (const DoorSeen& d : sight.doors())
            if (level(d.at, pose.position) < kNearDoor) return true;
        return false;
    }

    // Walking without coming nearer the next corner: a door the mesh runs through stands shut in the way.
    bool blocked(const Pose& pose) {
        const float d = level(pose.position, way_.corners.front());
        if (d < nearestCorner_ - kStillWithin || level(way_.corners.front(), corner_) > kCornerReach) {
            nearestCorner_ = d;
            corner_ = way_.corners.front();
            stillFor_ = 0;
        }
        return ++stillFor_ > kStillFrames;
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
    std::optional<engine::Vec3> watch_;
    int replanIn_ = 0;
    int pressedFor_ = 0;
    const engine::GameObject* door_ = nullptr;
    int doorsOpened_ = 0;
    float closest_ = std::numeric_limits<float>::max();
    int sinceCloser_ = 0;
    engine::Vec3 corner_;
    float nearestCorner_ = std::numeric_limits<float>::max();
    int stillFor_ = 0;
};

// How far a point lies from the stretch between two others, level.
float offLine(engine::Vec3 a, engine::Vec3 b, engine::Vec3 p) {
    const engine::Vec3 ab{b.x - a.x, 0, b.z - a.z};
    const float length2 = ab.x * ab.x + ab.z * ab.z;
    const float t = length2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.z - a.z) * ab.z) / length2, 0.0f, 1.0f) : 0.0f;
    return level({a.x + ab.x * t, 0, a.z + ab.z * t}, p);
}

// Shuts the door just walked through, from this side, so that what waits
// behind it loses sight of the player.
class ShutTheDoorBehind : public Step {
public:
    std::string what() const override { return "shut the door behind"; }
    void again() override { *this = ShutTheDoorBehind(); }

    Progress tick(const Reading& sight, Driver& hands) override {
        const auto pose = sight.player();
        if (!pose) return Progress::going();
        const auto doors = sight.doors();
        if (!door_) {
            // The one between the player and the statue, if the statue is about; else the nearest.
            const auto statues = sight.statues();
            float best = std::numeric_limits<float>::max();
            for (const DoorSeen& d : doors) {
                if (!d.opened || d.elevator || d.checkpoint || level(d.at, pose->position) > kDoorBehindWithin) continue;
                const float off = statues.empty() ? level(d.at, pose->position) : offLine(pose->position, statues.front().at, d.at);
                if (off < best) {
                    best = off;
                    door_ = d.door;
                }
            }
            if (!door_) return Progress::done("no open door behind");
        }
        for (const DoorSeen& d : doors) {
            if (d.door != door_) continue;
            if (!d.opened) {
                stand(hands);
                return Progress::done("shut");
            }
            if (waitFor_ > 0 && --waitFor_ > 0) return Progress::going();
            // A door that has just moved takes no press for a moment: press again.
            if (presses_ >= kMostPresses) return Progress::stuck("the door stayed open when its button was pressed");
            const engine::GameObject* button = nearestButton(d, *pose);
            if (!button) return Progress::done("the door has no button");
            if (reachAndPress(sight, *pose, *button, hands, statueToWatch(sight, *pose))) {
                waitFor_ = kDoorAnswerFrames;
                ++presses_;
            }
            return Progress::going();
        }
        return Progress::stuck("the door is gone");
    }

private:
    static constexpr int kMostPresses = 3;
    const engine::GameObject* door_ = nullptr;
    int waitFor_ = 0;
    int presses_ = 0;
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
    steps.push_back(std::make_unique<ShutTheDoorBehind>());
    steps.push_back(saveFromThePauseMenu());
    steps.push_back(std::make_unique<Unplanned>(ending));
    return steps;
}

}  // namespace autoplay
