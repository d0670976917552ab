// Elevators: a call closes the departure door, the trip lasts 8.1 s, the riders
// are put down at the other landing and its door opens; soldiers call it and
// ride along; checkpoint elevators bind by tag and pass calls on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/elevator.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/log.hpp"
#include "testkit/devices/door_scene.hpp"

namespace devices {
namespace {

using engine::Vec3;

// Two cabins 40 apart on one floor, each with its door and landing.
struct ElevatorScene : fixture::DoorScene {
    static constexpr Vec3 kCabin1{0, 0, 0}, kCabin2{40, 0, 0};
    Elevator* elevator = nullptr;

    // A checkpoint elevator gets just the floor and the cabin here and no frame is run, so its
    // scene's clock still stands at the start. An ordinary one is also given doors and landings,
    // opens door 1 and runs two frames.
    explicit ElevatorScene(bool checkpoint = false) {
        sounds().ElevatorMoveSFX = worldtest::clip("Moving");
        sounds().ElevatorBeepSFX = worldtest::clip("Beep");
        auto& floor = world.createObject("Floor");
        // The slab is 0.5 thick and centred at -0.25, so its top lies at y = 0. Its 80 of length
        // around x = 20 reach from -20 to 60, under both cabins, and the nav mesh for the soldiers
        // is built on it.
        floor.transform().setPosition({20, -0.25f, 0});
        floor.addComponent<engine::BoxCollider>().setSize({80, 0.5f, 20});
        floor.addComponent<engine::NavMeshSurface>().buildNavMesh();
        player.object->addComponent<engine::CharacterController>();

        // One volume over both cabins, so that the riders are seen at either side.
        auto templ = engine::makeTemplate("Cabin", [checkpoint](engine::GameObject& root) {
            for (Vec3 cabin : {kCabin1, kCabin2}) {
                auto& volume = root.addComponent<engine::BoxCollider>();
                volume.setIsTrigger(true);
                // Raised by 1.5 with a height of 3, each volume spans y 0 to 3 and 1.5 to either
                // side of its cabin's centre. Both sit on the object that holds the Elevator.
                volume.setCenter(cabin + Vec3{0, 1.5f, 0});
                volume.setSize({3, 3, 3});
            }
            root.addComponent<Elevator>().checkpoint = checkpoint;
        });
        elevator = world.instantiate(templ).getComponent<Elevator>();
        if (checkpoint) return;
        elevator->door1 = &addDoor(kCabin1 + Vec3{0, 0, -2});
        elevator->door2 = &addDoor(kCabin2 + Vec3{0, 0, -2}, 2);
        elevator->point1 = &landing("Landing1", kCabin1);
        elevator->point2 = &landing("Landing2", kCabin2);
        // The link back from door to elevator has to be set by hand. The test that presses a
        // door's button during a trip depends on it.
        for (DoorScript* d : {elevator->door1.get(), elevator->door2.get()}) d->elev = elevator;
        // UseDoor toggles: a second call on this door shuts it again, which later tests use to
        // choose their starting state.
        elevator->door1->UseDoor(true);  // the cabin waits at side 1 with its door open
        world.runFrames(2);
    }
    engine::GameObject& landing(const char* name, Vec3 cabin) {
        auto& o = world.createObject(name);
        o.transform().setPosition(cabin + Vec3{0, 1, 0});
        return o;
    }
    // Puts the object 1 above the cabin floor, the same height as the landing points, then runs
    // two frames so that the trigger volume can notice it. Setting the position alone would leave
    // the elevator unaware of a rider.
    void enter(engine::GameObject& who, Vec3 cabin) {
        who.transform().setPosition(cabin + Vec3{0, 1, 0});
        world.runFrames(2);
    }
    // The tag, the controller and the agent are what the rider tests give a soldier. The start
    // position should lie outside both volumes, so that a later enter() is a real step in.
    engine::GameObject& soldier(const std::string& name, Vec3 at) {
        auto& o = world.createObject(name);
        o.setTag("MTF1");
        o.transform().setPosition(at);
        o.addComponent<engine::CharacterController>();
        o.addComponent<engine::NavMeshAgent>();
        return o;
    }
    Vec3 at(const engine::GameObject& o) const { return o.transform().position(); }
    // Filters by the player's object, so sounds played elsewhere, such as by a door, are not in
    // the list. The names come in order of starting.
    std::vector<std::string> heard() { return clipsStartedOn("FPSController"); }
};

TEST(Elevator, ATripCarriesThePlayerThereAndBackAndOpensTheArrivalDoor) {
    ElevatorScene s;
    Elevator& e = *s.elevator;
    s.enter(*s.player.object, ElevatorScene::kCabin1);
    ASSERT_EQ(e.Player.get(), s.player.object);

    // The times below are counted from just before the call and bracket each event by 0.05 s: 1.25
    // and 1.35 around the sound at 1.3, 8.05 and 8.15 around the arrival at 8.1.
    const double calledAt = s.world.time().time;
    e.Call();
    s.world.runFrames(1);
    EXPECT_FALSE(e.door1->opened) << "the departure door shuts as the trip starts";
    EXPECT_TRUE(e.time);
    s.runUntil(calledAt + 1.25);
    EXPECT_TRUE(s.heard().empty());
    s.runUntil(calledAt + 1.35);
    EXPECT_EQ(s.heard(), std::vector<std::string>{"Moving"}) << "the travel sound 1.3 s into the trip";
    s.runUntil(calledAt + 8.05);
    EXPECT_EQ(s.at(*s.player.object), (Vec3{0, 1, 0}));
    EXPECT_EQ(e.i, 1);
    s.runUntil(calledAt + 8.15);
    EXPECT_EQ(s.at(*s.player.object), (ElevatorScene::kCabin2 + Vec3{0, 1, 0}));
    EXPECT_EQ(e.i, 2);
    EXPECT_FALSE(e.time);
    EXPECT_TRUE(e.door2->opened);
    EXPECT_EQ(s.heard(), (std::vector<std::string>{"Moving", "Beep"}));

    s.world.runFrames(3);  // the player stands in the other cabin now
    // The return trip needs a fresh start time, since the clock runs on. The player has to be
    // registered in the second volume before this call, or he would not be carried back.
    const double back = s.world.time().time;
    e.Call();
    s.world.runFrames(1);
    EXPECT_FALSE(e.door2->opened);
    s.runUntil(back + 8.15);
    EXPECT_EQ(s.at(*s.player.object), (Vec3{0, 1, 0}));
    EXPECT_EQ(e.i, 1);
    EXPECT_TRUE(e.door1->opened);
}

TEST(Elevator, CallsDuringATripAndAShortenedTimerChangeOnlyWhatTheySay) {
    ElevatorScene s;
    Elevator& e = *s.elevator;
    s.enter(*s.player.object, ElevatorScene::kCabin1);
    const double calledAt = s.world.time().time;
    e.Call();
    s.runUntil(calledAt + 1);
    // z = 30 is beyond the volume, which ends at 1.5, so the trip goes on with no rider aboard.
    s.player.object->transform().setPosition({0, 0, 30});  // steps out before the doors have shut
    s.runUntil(calledAt + 3);
    // The timer counts down from the trip's length, so about 5.1 of the 8.1 s are left here. Had
    // the second call or the button restarted the trip, the value would jump back up.
    const float left = e.timer;
    e.Call();  // a second call: dropped
    e.door1->UseDoor(false);  // the door's button: the elevator is busy
    EXPECT_FLOAT_EQ(e.timer, left);
    EXPECT_FALSE(e.opened);

    e.timer = 0.1f;  // as a chamber does right after using an elevator door
    // With 0.1 s set at 3 s the trip should end at 3.1 s, so the checks stand at 3.05 and 3.15. An
    // elevator that kept its own count would still be travelling until 8.1 s.
    s.runUntil(calledAt + 3.05);
    EXPECT_EQ(e.i, 1);
    s.runUntil(calledAt + 3.15);
    EXPECT_EQ(e.i, 2);
    EXPECT_TRUE(s.heard().empty()) << "nobody rode: no sound, nobody moved";
    EXPECT_EQ(s.at(*s.player.object), (Vec3{0, 0, 30}));
    EXPECT_TRUE(e.door2->opened);
}

TEST(Elevator, ADepartureDoorAlreadyShutAndAnArrivalDoorAlreadyOpenStayAsTheyAre) {
    ElevatorScene s;
    Elevator& e = *s.elevator;
    // Door 1 was left open by the scene, so this toggle shuts it, while the next one opens door 2.
    // A trip that toggled its doors without looking at their state would reopen the first and shut
    // the second.
    e.door1->UseDoor(true);
    e.door2->UseDoor(true);
    s.world.runFrames(1);
    ASSERT_FALSE(e.door1->opened);
    ASSERT_TRUE(e.door2->opened);
    const double calledAt = s.world.time().time;
    e.Call();
    s.runUntil(calledAt + 8.15);
    EXPECT_FALSE(e.door1->opened);
    EXPECT_TRUE(e.door2->opened);
    EXPECT_EQ(e.i, 2);
}

TEST(Elevator, ThreeSoldiersCallItAndRideAlongWhenTheyMay) {
    for (bool carried : {false, true}) {
        SCOPED_TRACE(carried ? "carried" : "left behind");
        ElevatorScene s;
        Elevator& e = *s.elevator;
        e.needTeleportNTF = carried;
        // The four start between x = 10 and 13, clear of both volumes, which end at 1.5 and begin
        // at 38.5. The list is thus empty until they are moved in one by one.
        engine::GameObject& a = s.soldier("A", {10, 0, 5});
        engine::GameObject& b = s.soldier("B", {11, 0, 5});
        engine::GameObject& c = s.soldier("C", {12, 0, 5});
        engine::GameObject& leaver = s.soldier("D", {13, 0, 5});
        s.enter(a, {-1, 0, 0});
        s.enter(b, {0, 0, 0});
        EXPECT_EQ(e.NTF.size(), 2u);
        s.enter(leaver, {1, 0, 0});
        // Read after the two frames inside enter(), so the third soldier really stepped in
        // slightly earlier. The checks at 1.9 and 2.1 s leave room for that.
        const double third = s.world.time().time;
        EXPECT_EQ(e.NTF.size(), 3u);
        e.onTriggerEnter(*a.getComponent<engine::CharacterController>());  // seen entering again
        EXPECT_EQ(e.NTF.size(), 3u) << "each soldier is listed once";
        s.runUntil(third + 1.9);
        EXPECT_FALSE(e.time);
        s.runUntil(third + 2.1);
        EXPECT_TRUE(e.time) << "a trip starts 2 s after the third soldier stepped in";
        // The fourth soldier joins while the trip is running, and the one called D then leaves:
        // the list goes from 3 to 4 and back to 3, leaving A, B and C as the riders.
        s.enter(c, {0, 0, 1});
        leaver.transform().setPosition({13, 0, 5});  // steps out before the trip ends
        s.world.runFrames(2);
        EXPECT_EQ(e.NTF.size(), 3u);
        // Doors culled far from the player do not run: what the elevator switches stays switched.
        e.door1->setEnabled(false);
        e.door2->setEnabled(false);
        // The trip began about 2 s after the third soldier and lasts 8.1 s, so 8.2 s more is just
        // past its end.
        s.runUntil(third + 2.0 + 8.2);
        const Vec3 landing = ElevatorScene::kCabin2 + Vec3{0, 1, 0};
        // A distance below 1.5 is accepted because three bodies share one landing point. Soldiers
        // left behind are some 40 away, so the two outcomes cannot be confused.
        for (engine::GameObject* rider : {&a, &b, &c})
            EXPECT_EQ(engine::distance(s.at(*rider), landing) < 1.5f, carried) << rider->name();
        EXPECT_GT(engine::distance(s.at(leaver), landing), 20.0f);
        // True only when both obstacles are off. In the run without carrying it is enough that one
        // of them is still on.
        EXPECT_EQ(!e.door1->obstacle->enabled() && !e.door2->obstacle->enabled(), carried);
    }
}

struct CheckpointScene : ElevatorScene {
    Elevator* other = nullptr;
    CheckpointScene() : ElevatorScene(true) {
        // The tags are written after the cabin was made, which is early enough because the doors
        // and points are looked up 8 s later.
        elevator->p1 = "CP1Point";
        elevator->p2 = "CP2Point";
        elevator->d1 = "CP1Door";
        elevator->d2 = "CP2Door";
        DoorScript& d1 = addDoor(kCabin1 + Vec3{0, 0, -2});
        DoorScript& d2 = addDoor(kCabin2 + Vec3{0, 0, -2}, 2);
        d1.gameObject().setTag("CP1Door");
        d2.gameObject().setTag("CP2Door");
        landing("P1", kCabin1).setTag("CP1Point");
        landing("P2", kCabin2).setTag("CP2Point");
        auto& far = world.createObject("OtherCabin");
        other = &far.addComponent<Elevator>();
        // Door 2 answers to another elevator, so a call that is passed on shows up as opened on
        // that one.
        d2.elev = other;
        d1.elev = elevator;
    }
};

TEST(Elevator, ACheckpointElevatorBindsByTagAndServesACallMadeBefore) {
    CheckpointScene s;
    Elevator& e = *s.elevator;
    e.Call();
    // No frame has run before this, so the absolute time 7.9 is also the elevator's age. The call
    // has to survive the wait with its timer still at the full trip length.
    s.runUntil(7.9);
    EXPECT_FALSE(e.door1) << "bound only 8 s after it was made";
    EXPECT_TRUE(e.opened) << "the call waits";
    EXPECT_FLOAT_EQ(e.timer, Elevator::kTripSeconds);
    s.runUntil(8.05);
    ASSERT_TRUE(e.door1 && e.door2 && e.point1 && e.point2);
    EXPECT_TRUE(s.other->opened) << "door 1 is shut: the waiting call goes on to door 2's elevator";
    EXPECT_FALSE(e.opened);
}

TEST(Elevator, ACheckpointElevatorPassesItsCallOnAndStillRunsItsOwnTrip) {
    CheckpointScene s;
    Elevator& e = *s.elevator;
    s.runUntil(8.05);
    s.enter(*s.player.object, ElevatorScene::kCabin1);
    // Neither door has been used, so both are shut. That is the case in which the call is handed
    // on, yet the elevator's own trip runs as well.
    ASSERT_FALSE(e.door1->opened);
    const double calledAt = s.world.time().time;
    e.Call();
    s.world.runFrames(1);
    EXPECT_TRUE(s.other->opened) << "passed on to the elevator behind door 2";
    EXPECT_FALSE(e.opened);
    s.runUntil(calledAt + 8.05);
    // The player stands at y = 1 above a cabin centre at y = 0, so a distance of exactly 1 means
    // he has not been moved yet.
    EXPECT_EQ(engine::distance(s.at(*s.player.object), ElevatorScene::kCabin1), 1.0f);
    s.runUntil(calledAt + 8.15);
    EXPECT_EQ(s.at(*s.player.object), (ElevatorScene::kCabin2 + Vec3{0, 1, 0}));
    EXPECT_TRUE(e.door2->opened);
    EXPECT_EQ(e.i, 1) << "a checkpoint elevator always goes to side 2";

    // With door 1 open the call is its own: the door shuts and the trip runs.
    e.door2->UseDoor(true);
    e.door1->UseDoor(true);
    s.world.runFrames(1);
    const double again = s.world.time().time;
    e.Call();
    s.world.runFrames(1);
    EXPECT_FALSE(e.door1->opened);
    s.runUntil(again + 8.15);
    EXPECT_TRUE(e.door2->opened);
}

TEST(Elevator, TheZoneComesFromTheFirstTagExactly) {
    struct Case {
        const char* p1;
        int zone;
    };
    // The zone follows the destination after "To": LCZ gives 1, HCZ 2 and EZ 3, so "EZToHCZ"
    // yields 2. The lower-case and the empty tag match nothing and keep the preset 7.
    for (Case c : {Case{"LCZToHCZ", 2}, Case{"HCZToLCZ", 1}, Case{"HCZToEZ", 3}, Case{"EZToHCZ", 2}, Case{"hcztoez", 7},
                   Case{"", 7}}) {
        engine::World w;
        auto templ = engine::makeTemplate("Cabin", [&](engine::GameObject& root) {
            auto& e = root.addComponent<Elevator>();
            e.p1 = c.p1;
            // 7 is none of the results a known tag gives, so an untouched zone can be told from a
            // chosen one. No frame is run, so the zone must be settled by instantiation.
            e.zone = 7;
        });
        EXPECT_EQ(w.instantiate(templ).getComponent<Elevator>()->zone, c.zone) << c.p1;
    }
}

TEST(Elevator, OneWithoutItsDoorsSaysSoOnceAndStandsStill) {
    // Declared before the scene, so that it also catches lines logged while the scene is being
    // built.
    engine::LogCapture log;
    fixture::DoorScene s;
    auto& e = s.world.createObject("Cabin").addComponent<Elevator>();
    e.Call();
    // Ten seconds outlast a trip of 8.1 s, so an elevator that had travelled would show side 2 by
    // now. They also give a repeated warning time to appear.
    s.runUntil(10);
    EXPECT_EQ(e.i, 1);
    int lines = 0;
    for (const std::string& line : log.lines()) lines += line.find("Elevator on 'Cabin' has no") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace devices
