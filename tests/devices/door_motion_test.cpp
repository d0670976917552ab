// A door follows its state: sounds and obstacle by its kind, one sound per
// change, and the timed openings of sirens, the squad and creatures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/elevator.hpp"
#include "engine/nav/nav_mesh_obstacle.hpp"
#include "testkit/devices/door_scene.hpp"

namespace devices {
namespace {

// Each test, or each row of its table, makes a new scene, so the clip record and the clock start
// afresh. door() names its template "Door1" whatever controller it is given, because doorClips()
// looks the placed door up by the name "Door1(Clone)".
struct MotionScene : fixture::DoorScene {
    DoorScript& door(const char* controller = "Door1", engine::Vec3 at = {0, 0, 0}) {
        auto templ = fixture::doorTemplate("Door1", controller);
        return fixture::placeDoor(world, templ, at, 1);
    }
    std::vector<std::string> doorClips() { return clipsStartedOn("Door1(Clone)"); }
    // A door without an animator gives an empty state name, so the comparison fails cleanly
    // instead of following a null pointer.
    std::string state(DoorScript& d) { return d.anim ? d.anim->currentState() : ""; }
    void frames(int n) { world.runFrames(n); }
};

// A null clip turns into "none" rather than being skipped, so the list keeps its length and a hole
// in it shows up in the comparison.
std::vector<std::string> names(const std::vector<engine::AudioClipPtr>& clips) {
    std::vector<std::string> out;
    for (const auto& c : clips) out.push_back(c ? c->name : "none");
    return out;
}

// Several rows set more than one property to fix which one wins. The elevator row is also a
// checkpoint with controller "Door1", yet expects the elevator clips, so the elevator comes first.
// A checkpoint in turn overrides the sounds of its controller but not the obstacle: with "Door2"
// it has the normal one, with "Other" it has none.
TEST(DoorMotion, TheKindDecidesTheSoundsAndTheObstacle) {
    struct Case {
        const char* name;
        const char* controller;
        bool elevator, fakeElev, checkpoint, obstacleInTemplate;
        std::vector<std::string> open, close;
        bool hasObstacle;
        engine::Vec3 centre, size;
    };
    const engine::Vec3 normalCentre{0, 0.13f, 0}, normalSize{0.25f, 0.45f, 0.2f};
    const Case cases[] = {
        {"ordinary", "Door1", false, false, false, false, {"DoorOpen1", "DoorOpen2", "DoorOpen3"},
         {"DoorClose1", "DoorClose2", "DoorClose3"}, true, normalCentre, normalSize},
        {"second kind", "Door2", false, false, false, false, {"Door2Open1"}, {"Door2Close1"}, true, normalCentre, normalSize},
        {"elevator", "Door1", true, false, true, false, {"ElevatorOpen1"}, {"ElevatorClose1"}, true, normalCentre, normalSize},
        {"poses as elevator", nullptr, false, true, false, false, {"ElevatorOpen1"}, {"ElevatorClose1"}, true, normalCentre,
         normalSize},
        {"checkpoint", "Door2", false, false, true, false, {"DoorCheckpoint"}, {"DoorCheckpoint"}, true, normalCentre, normalSize},
        {"checkpoint of another kind", "Other", false, false, true, false, {"DoorCheckpoint"}, {"DoorCheckpoint"}, false, {}, {}},
        {"big, obstacle added", "BigDoor", false, false, false, false, {"BigDoorOpen1"}, {"BigDoorClose1"}, true,
         {0, 0.035f, 0}, {0.25f, 0.15f, 0.1f}},
        {"big, obstacle brought", "BigDoor", false, false, false, true, {"BigDoorOpen1"}, {"BigDoorClose1"}, true,
         {0, 0.035f, 0}, {0.25f, 0.15f, 0.2f}},
        {"other", "Other", false, false, false, false, {}, {}, false, {}, {}},
        {"other, obstacle brought", "Other", false, false, false, true, {}, {}, true, {1, 1, 1}, {2, 2, 2}},
        {"no animation", nullptr, false, false, false, false, {}, {}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotionScene s;
        auto& elevator = s.world.createObject("Elevator").addComponent<Elevator>();
        // The flags are set while the template is built because the clip lists and the obstacle
        // are read straight after placeDoor, with no frame run here. Set on the placed door, they
        // would come too late to affect what is checked.
        auto templ = engine::makeTemplate("Door1", [&](engine::GameObject& root) {
            fixture::doorTemplate("Door1", c.controller)->build(root);
            auto& d = *root.getComponent<DoorScript>();
            if (c.elevator) d.elev = &elevator;
            d.fakeElev = c.fakeElev;
            d.checkpoint = c.checkpoint;
            // These values differ from those the door sets itself, which shows what it overwrites.
            // The "Other" door keeps {1,1,1} and {2,2,2}. The big door replaces both, and ends
            // with a depth of 0.2 where an obstacle it adds itself has 0.1.
            if (c.obstacleInTemplate) {
                auto& o = root.addComponent<engine::NavMeshObstacle>();
                o.setCenter({1, 1, 1});
                o.setSize({2, 2, 2});
            }
        });
        DoorScript& d = fixture::placeDoor(s.world, templ, {}, 1);
        EXPECT_EQ(names(d.open), c.open);
        EXPECT_EQ(names(d.close), c.close);
        // This has to be an ASSERT: it leaves the test on a mismatch, before the lines below
        // follow a null obstacle. Rows that rightly have no obstacle move on to the next case.
        ASSERT_EQ(static_cast<bool>(d.obstacle), c.hasObstacle);
        if (!c.hasObstacle) continue;
        EXPECT_EQ(d.obstacle->center(), c.centre);
        EXPECT_EQ(d.obstacle->size(), c.size);
    }
}

TEST(DoorMotion, EachChangeSoundsOnceAndTheObstacleBlocksOnlyWhileShut) {
    for (bool startsOpen : {false, true}) {
        SCOPED_TRACE(startsOpen ? "starts open" : "starts shut");
        MotionScene s;
        // The start state belongs to the template, so the door wakes up in it. Written after
        // placing, it would count as a change and could make a sound.
        auto templ = engine::makeTemplate("Door1", [startsOpen](engine::GameObject& root) {
            fixture::doorTemplate()->build(root);
            root.getComponent<DoorScript>()->opened = startsOpen;
        });
        DoorScript& d = fixture::placeDoor(s.world, templ, {}, 1);
        s.frames(5);
        EXPECT_TRUE(s.doorClips().empty()) << "the state a door starts in makes no sound";
        EXPECT_EQ(d.obstacle->enabled(), !startsOpen);
        EXPECT_EQ(s.state(d), startsOpen ? DoorScript::kOpenState : DoorScript::kCloseState);

        // A forced use flips whatever state the door is in, so the door that starts open shuts
        // here and the other one opens. That is why the expectations below swap on startsOpen.
        d.UseDoor(true);
        s.frames(60);
        ASSERT_EQ(s.doorClips().size(), 1u);
        // An ordinary door has three clips for each direction, so just the beginning of the name
        // is checked. rfind with position 0 returns 0 when the name starts with the given text:
        // "DoorOpen2" passes for "DoorOpen".
        EXPECT_EQ(s.doorClips()[0].rfind(startsOpen ? "DoorClose" : "DoorOpen", 0), 0u) << s.doorClips()[0];
        EXPECT_EQ(d.obstacle->enabled(), startsOpen);
        EXPECT_EQ(s.state(d), startsOpen ? DoorScript::kCloseState : DoorScript::kOpenState);
        EXPECT_EQ(d.anim->normalizedTime(), 1.0f) << "asked every frame, the clip ran through once";
    }
}

// Counted from the use, the siren starts at 5 s and the door shuts at 7 s. The second round begins
// at 8.5 s with an unforced use, so it also shows that the cool-down is over by then and that the
// countdown starts anew.
TEST(DoorMotion, ASirenDoorStaysOpenSevenSecondsAndSoundsItsSirenTwoSecondsBefore) {
    MotionScene s;
    DoorScript& d = s.door();
    d.setOwnSiren(worldtest::clip("LockroomSiren"));
    s.frames(1);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const double at = s.world.time().time;
        d.UseDoor(false);
        s.runUntil(at + 4.9);
        // Just before the siren is due, the record holds the sirens of earlier rounds and no more:
        // none in round 0, one in round 1.
        EXPECT_TRUE(s.startTimesOf("LockroomSiren").size() == static_cast<std::size_t>(round));
        s.runUntil(at + 6.9);
        EXPECT_TRUE(d.opened);
        s.runUntil(at + 7.1);
        EXPECT_FALSE(d.opened);
        // The door's own siren stays in place after the closing, ready for the next round. A siren
        // lent by the squad is taken away again, as the next test shows.
        EXPECT_EQ(d.siren->name, "LockroomSiren");
        const auto sirens = s.startTimesOf("LockroomSiren");
        ASSERT_EQ(sirens.size(), static_cast<std::size_t>(round + 1));
        EXPECT_NEAR(sirens.back(), at + 5.0, 0.03);
        s.runUntil(at + 8.5);
    }
    // Opening and closing with the first clip of each list, every time.
    EXPECT_EQ(s.doorClips(), (std::vector<std::string>{"DoorOpen1", "LockroomSiren", "DoorClose1", "DoorOpen1",
                                                       "LockroomSiren", "DoorClose1"}));
}

// Each row looks 0.05 s before and after the closing time: a creature's opening must still hold at
// 2.95 s and be over at 3.05 s, and the squad's likewise around 7 s.
TEST(DoorMotion, TimedOpeningsByCreaturesAndTheSquadLastTheirTimeAndLeaveTheDoorAsItWas) {
    struct Case {
        const char* name;
        bool squad, ownSiren;
        double closesAt;
        bool sirenSounds;
        const char* sirenAfter;
    };
    const Case cases[] = {
        {"creature", false, false, 3.0, false, nullptr},
        {"squad", true, false, 7.0, true, nullptr},
        {"squad at a lock-room door", true, true, 7.0, true, "LockroomSiren"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotionScene s;
        DoorScript& d = s.door();
        if (c.ownSiren) d.setOwnSiren(worldtest::clip("LockroomSiren"));
        s.frames(1);
        const double at = s.world.time().time;
        if (c.squad) {
            // The squad lends the door its siren through this field before opening it. Once the
            // door has shut, the field goes back to the door's own siren, or to null if it has
            // none.
            d.siren = worldtest::clip("SquadSiren");
            d.OpenNTF();
        } else {
            d.Open049();
        }
        s.runUntil(at + c.closesAt - 0.05);
        EXPECT_TRUE(d.opened);
        s.runUntil(at + c.closesAt + 0.05);
        EXPECT_FALSE(d.opened);
        EXPECT_FALSE(d.openedByNTF);
        EXPECT_FALSE(d.zev049);
        EXPECT_EQ(s.startTimesOf("SquadSiren").size(), c.sirenSounds ? 1u : 0u);
        // Null becomes an empty string on both sides, so "no siren left" can be compared like a
        // name.
        EXPECT_EQ(d.siren ? d.siren->name : "", c.sirenAfter ? c.sirenAfter : "");
        EXPECT_EQ(s.doorClips().front(), "DoorOpen1");
        // Two more frames give the closing time to start its clip before the last entry is read.
        s.frames(2);
        EXPECT_EQ(s.doorClips().back().rfind("DoorClose", 0), 0u);
        // The timer is left at this value instead of zero, and a later opening by a script runs on
        // it, as AScriptOpeningOfATimedDoorLastsTheTimerItLastHad checks.
        EXPECT_FLOAT_EQ(d.timer, DoorScript::kTimerAfterOpening);
    }
}

// The second opening comes at 5.5 s, so the door must shut at 5.5 + 7 = 12.5 s; the checks stand
// 0.1 s to either side. The opening clip does sound again although the door was already open,
// hence two starts of DoorOpen1 but one siren.
TEST(DoorMotion, ASquadOpeningOfAnOpenDoorRestartsItsTimeWithoutASecondSiren) {
    MotionScene s;
    DoorScript& d = s.door();
    s.frames(1);
    const double at = s.world.time().time;
    d.siren = worldtest::clip("SquadSiren");
    d.OpenNTF();
    s.runUntil(at + 5.5);  // the siren has sounded
    d.OpenNTF();           // the squad again, 4 s later in the game
    s.runUntil(at + 12.4);
    EXPECT_TRUE(d.opened) << "the restart gave the door 7 s more";
    s.runUntil(at + 12.6);
    EXPECT_FALSE(d.opened);
    EXPECT_EQ(s.startTimesOf("SquadSiren").size(), 1u);
    EXPECT_EQ(s.startTimesOf("DoorOpen1").size(), 2u);
}

TEST(DoorMotion, TheOpeningsOpenTheSecondLeafWithoutShuttingAnOpenOne) {
    for (bool squad : {true, false}) {
        SCOPED_TRACE(squad ? "squad" : "creature");
        MotionScene s;
        DoorScript& first = s.door();
        DoorScript& second = s.door("Door1", {2, 0, 0});
        first.SecondDoor = &second;
        // Both passes use the same pair, so in the second one the first leaf is already open as
        // well. With secondOpen true, a toggle would shut the second leaf; the expectation is that
        // it stays open. No frame runs in between, so the checks see what the call itself did.
        for (bool secondOpen : {false, true}) {
            second.opened = secondOpen;
            squad ? first.OpenNTF() : first.Open049();
            EXPECT_TRUE(first.opened);
            EXPECT_TRUE(second.opened);
            EXPECT_TRUE(second.played) << "the first leaf's sound stands for both";
            EXPECT_FALSE(second.en);
        }
    }
}

TEST(DoorMotion, AScriptOpeningOfATimedDoorLastsTheTimerItLastHad) {
    MotionScene s;
    DoorScript& d = s.door();
    d.setOwnSiren(worldtest::clip("LockroomSiren"));
    s.frames(1);
    double at = s.world.time().time;
    // Writing the field goes round UseDoor, OpenNTF and Open049, so none of them sets the timer
    // and the countdown uses the value it finds: 10 s on a fresh door.
    d.opened = true;  // a script writes the state directly
    d.played = false;
    s.runUntil(at + 9.9);
    EXPECT_TRUE(d.opened);
    s.runUntil(at + 10.1);
    EXPECT_FALSE(d.opened) << "a door never timed before stays open 10 s";
    // The first opening has just ended, so the second one is timed from here and lasts the 5 s
    // which that closing left behind.
    at = s.world.time().time;
    d.opened = true;
    s.runUntil(at + 4.9);
    EXPECT_TRUE(d.opened);
    s.runUntil(at + 5.1);
    EXPECT_FALSE(d.opened) << "after a timed opening the timer was left at 5 s";
}

TEST(DoorMotion, TheForestDoorNeverMovesSoundsOrBlocks) {
    MotionScene s;
    auto templ = engine::makeTemplate("Door1", [](engine::GameObject& root) {
        fixture::doorTemplate()->build(root);
        root.getComponent<DoorScript>()->zev860door = true;
    });
    DoorScript& d = fixture::placeDoor(s.world, templ, {}, 1);
    s.frames(2);
    EXPECT_FALSE(d.anim);
    EXPECT_FALSE(d.obstacle);
    EXPECT_TRUE(d.open.empty());
    // This is the same direct write that opens a timed door in the test above; here it must have
    // no visible or audible effect.
    d.opened = true;
    d.played = false;
    s.frames(30);
    EXPECT_TRUE(s.doorClips().empty());
    // The animator is fetched from the object because the door's own anim is null. It exists and
    // still rests in the shut state, so the door has not driven it.
    EXPECT_EQ(d.gameObject().getComponent<engine::Animator>()->currentState(), DoorScript::kCloseState);
}

}  // namespace
}  // namespace devices
