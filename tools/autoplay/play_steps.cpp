#include "play_steps.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "driver.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"
#include "engine/platform/text.hpp"
#include "buttons.hpp"
#include "reading.hpp"
#include "route.hpp"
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
// An item within this (level) is within reach: the hand should show over it.
constexpr float kItemReach = 1.0f;
// Frames the hand is given to show over an item within reach.
constexpr int kHandFrames = 100;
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
            // A shut one is opened first, from where the way stops before it.
            if (!door.opened || std::abs(door.at.y - a.y) > kSameFloor) continue;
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

// Where a walk goes: into a room, or up to an item to pick it up.
struct Destination {
    std::string name;
    engine::Vec3 at;
    std::string room;  // the room's name as the game gives it; empty for an item
    engine::Handle<const engine::GameObject> item;  // the item to pick up, if any
    std::string kind;  // the item's kind
};

// Walks to a room over the navigation mesh, opening the doors on the way with
// their buttons: up to each button until the hand shows over it, then E.
class GoTo : public Step {
public:
    using Choice = std::function<std::optional<Destination>(const Reading&)>;
    GoTo(std::string purpose, Choice choose) : purpose_(std::move(purpose)), choose_(std::move(choose)) {}

    std::string what() const override { return purpose_; }
    long long patience() const override { return 6000; }
    void again() override {
        way_ = {};
        via_.reset();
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
            if (!target_) return Progress::stuck("nothing of the kind to go to");
            heldBefore_ = held(sight, target_->kind);
        }
        if (!target_->kind.empty()) return pickUp(sight, *pose, hands);
        // In, and clear of the doorway it came through.
        if (sight.room() == target_->room && !nearADoor(sight, *pose)) return arrived(hands);
        return walkOn(sight, *pose, hands);
    }

private:
    // One frame of the walk towards the destination.
    Progress walkOn(const Reading& sight, const Pose& pose, Driver& hands) {
        if (blinkWhenSafe(sight, pose, hands)) return Progress::going();
        watch_ = statueToWatch(sight, pose);
        if (pressedFor_) return waitForDoor(sight, hands);
        if (heldUp(pose)) return Progress::stuck("held up at " + where(pose.position) + " on the way to " + target_->name);
        if ((--replanIn_ <= 0 && !nearADoor(sight, pose)) || way_.corners.empty()) {
            way_ = sight.wayFromTo(pose.position, via_ ? via_->before : target_->at);
            replanIn_ = kReplanFrames;
            if (way_.status == engine::NavMeshPathStatus::Invalid)
                return Progress::stuck("no way to " + target_->name + " on the navigation mesh");
            // Stopped short by a shut door: from door to door over the map, the first door next.
            if (!via_ && way_.status == engine::NavMeshPathStatus::Partial) {
                const auto passages = passagesBetween(sight.rooms(), sight.doors(), pose.position, target_->at);
                if (passages && !passages->empty()) {
                    via_ = passages->front();
                    way_ = sight.wayFromTo(pose.position, via_->before);
                }
            }
            throughDoorMiddles(way_, sight.doors());
        }
        while (!way_.corners.empty() && level(way_.corners.front(), pose.position) < kCornerReach)
            way_.corners.erase(way_.corners.begin());
        if (!way_.corners.empty() && !blocked(pose)) {
            walkTowards(pose, aroundStatues(sight, pose, way_.corners.front()), hands, watch_);
            return Progress::going();
        }
        if (via_) return passThrough(sight, pose, hands);
        if (!way_.corners.empty()) return openDoorAhead(sight, pose, hands);
        if (way_.status == engine::NavMeshPathStatus::Complete && sight.room() == target_->room) return arrived(hands);
        // The mesh ends short of an item on a shelf or a desk: the last steps straight at it.
        if (way_.status == engine::NavMeshPathStatus::Complete && !target_->kind.empty()) {
            walkTowards(pose, target_->at, hands, watch_);
            return Progress::going();
        }
        if (way_.status == engine::NavMeshPathStatus::Complete)
            return Progress::stuck("at " + target_->name + ", but the game says the room is " + sight.room());
        return openDoorAhead(sight, pose, hands);
    }

private:
    // Before the door the walk goes through next: opens it with its button, then walks past it.
    Progress passThrough(const Reading& sight, const Pose& pose, Driver& hands) {
        for (const DoorSeen& door : sight.doors()) {
            if (door.door != via_->door.door) continue;
            if (!door.opened) return openDoor(sight, pose, door, hands);
            if (level(pose.position, via_->after) < kCornerReach) {
                via_.reset();
                way_ = {};
                return Progress::going();
            }
            walkTowards(pose, via_->after, hands, watch_);
            return Progress::going();
        }
        return Progress::stuck("the door on the way is gone");
    }

    // Up to the item until the hand shows over it, E, and then it is in the inventory.
    Progress pickUp(const Reading& sight, const Pose& pose, Driver& hands) {
        if (held(sight, target_->kind) > heldBefore_) {
            stand(hands);
            return Progress::done("picked up, " + formatInt(doorsOpened_) + " doors opened on the way");
        }
        if (!target_->item) {
            // Gone from where it lay without coming to the player: another of its kind, if any.
            if (++lostItems_ > kMostLostItems) return Progress::stuck("the " + target_->name + " keeps going from where it lay");
            target_.reset();
            way_ = {};
            via_.reset();
            return Progress::going();
        }
        if (sight.handOver() == target_->item.get()) {
            stand(hands);
            hands.press(engine::KeyCode::E);
            return Progress::going();
        }
        const engine::Vec3 itemAt = target_->item->transform().position();
        if (level(itemAt, pose.position) < kItemReach) {
            stand(hands);
            return ++waitedForHand_ > kHandFrames ? Progress::stuck("the hand never showed over the " + target_->name)
                                                  : Progress::going();
        }
        target_->at = itemAt;
        return walkOn(sight, pose, hands);
    }

    static int held(const Reading& sight, const std::string& kind) {
        int n = 0;
        for (const SlotSeen& slot : sight.inventory()) n += slot.kind == kind;
        return n;
    }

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
        return openDoor(sight, pose, *door, hands);
    }

    Progress openDoor(const Reading& sight, const Pose& pose, const DoorSeen& door, Driver& hands) {
        if (door.key > 0)
            return Progress::stuck("the door at " + where(door.at) + " asks for keycard " + formatInt(door.key));
        const engine::GameObject* button = nearestButton(door, pose);
        if (!button) return Progress::stuck("the door at " + where(door.at) + " has no button");
        if (reachAndPress(sight, pose, *button, hands, watch_)) {
            pressedFor_ = kDoorAnswerFrames;
            door_ = door.door;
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
    std::optional<Destination> target_;
    std::optional<Passage> via_;  // the door the walk goes through next
    int waitedForHand_ = 0;
    int lostItems_ = 0;
    int heldBefore_ = 0;  // of the item's kind in the inventory before the walk
    static constexpr int kMostLostItems = 5;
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
std::optional<Destination> nextToTheStart(const Reading& sight) {
    const auto pose = sight.player();
    if (!pose) return std::nullopt;
    std::optional<Destination> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const RoomSeen& room : sight.rooms()) {
        const float d = level(room.at, pose->position);
        if (room.name == sight.room() || d < 1) continue;
        if (d < bestDistance) {
            bestDistance = d;
            best = Destination{room.name, room.at, room.name, {}, {}};
        }
    }
    return best;
}

// The nearest item of a kind lying in the facility that a walk can reach.
GoTo::Choice nearestItem(std::string kind, std::string name) {
    return [kind = std::move(kind), name = std::move(name)](const Reading& sight) -> std::optional<Destination> {
        const auto pose = sight.player();
        if (!pose) return std::nullopt;
        std::vector<ItemSeen> found;
        for (const ItemSeen& item : sight.itemsLying())
            if (item.kind == kind) found.push_back(item);
        std::sort(found.begin(), found.end(), [&](const ItemSeen& a, const ItemSeen& b) {
            return engine::distance(a.at, pose->position) < engine::distance(b.at, pose->position);
        });
        const auto doors = sight.doors();
        const auto rooms = sight.rooms();
        for (const ItemSeen& item : found)
            if (sight.wayFromTo(pose->position, item.at).status == engine::NavMeshPathStatus::Complete ||
                passagesBetween(rooms, doors, pose->position, item.at))
                return Destination{name, item.at, {}, item.item, kind};
        return std::nullopt;
    };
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
    steps.push_back(std::make_unique<GoTo>("walk out of the start room", &nextToTheStart));
    steps.push_back(std::make_unique<ShutTheDoorBehind>());
    steps.push_back(saveFromThePauseMenu());
    steps.push_back(std::make_unique<GoTo>("pick up the Level 1 Key Card", nearestItem("key1", "Level 1 Key Card")));
    steps.push_back(std::make_unique<Unplanned>(ending));
    return steps;
}

}  // namespace autoplay
