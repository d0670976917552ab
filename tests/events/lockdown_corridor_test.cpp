// The lockdown corridor: the plague doctor's entrance and the lockdown lever.
#include <gtest/gtest.h>

#include "content/lookup/resources_manager.hpp"
#include "creatures/zev049_ai.hpp"
#include "devices/door_script.hpp"
#include "devices/lever.hpp"
#include "devices/testhand.hpp"
#include "engine/physics/collider.hpp"
#include "event_scene.hpp"
#include "events/room2sl.hpp"
#include "world/room_templates.hpp"

namespace {

using eventtest::clip;
using eventtest::Scene;
using engine::Vec3;

// A corridor with a door at each end, a template for the doctor, his waypoints and the lockdown
// lever. The doctor does not exist until the script makes him from the template or a test places
// one. The lever hangs from the room and not from the event, so it can be pulled while the event
// is still inactive.
struct Corridor : Scene {
    Corridor() : Scene("room2sl") {
        sounds().room049Spawn = clip("049Spawn");
        sounds().ZEV049room2sl = {clip("Speech0", 2), clip("Speech1", 2)};
        hub = &world.createObject("Rooms").addComponent<world::RoomTemplates>();
        catalogue = &world.createObject("Resources").addComponent<content::ResourcesManager>();
        // Must stay the first entry of the catalogue, because the restore test takes Objects[0] to
        // place a doctor of its own.
        catalogue->Objects.push_back(engine::makeTemplate("049", [](engine::GameObject& o) {
            o.addComponent<creatures::ZEV049AI>().voice = &o.createChild("Voice").addComponent<engine::AudioSource>();
        }));
        // The script is not handed these doors. The two door points added below lie at -9 and 9,
        // each 1 unit from its door.
        for (float z : {-10.f, 10.f}) {
            auto& door = world.createObject("Door").addComponent<devices::DoorScript>();
            door.transform().setPosition({0, 0, z});
            door.gameObject().createChild("Button").addComponent<devices::testhand>().door = &door;
            doors.push_back(&door);
        }
        // One door starts open and the other shut, so the later check that both are open would
        // fail if the script merely toggled them.
        doors[1]->opened = true;
        addPart("DoorPoint1", {0, 0, -9});
        addPart("DoorPoint2", {0, 0, 9});
        ray = &addPart("Ray", {}, false);
        addPart("SpawnPoint", {0, 0, -8});
        addPart("MovePoint1", {0, 0, -2});
        addPart("MovePoint2", {0, 0, 8});
        engine::GameObject& leverObject = room->createChild("LockdownLever").createChild("Handle");
        leverObject.addComponent<engine::BoxCollider>();
        lever = &leverObject.addComponent<devices::Lever>();
        lever->rotationX = lever->maxRotation;
        playerBox = &player->addComponent<engine::BoxCollider>();
        script = &fit<events::room2sl>(events::room2sl::script());
    }
    // Calls the trigger handler directly with the player's collider, so no physics step or
    // movement is needed.
    void walkIn() { script->onTriggerEnter(*playerBox); }
    creatures::ZEV049AI* doctor() { return world.findObjectOfType<creatures::ZEV049AI>(); }
    // The doctor comes within reach of its waypoint, which it then drops by itself.
    void arrive() {
        // A failed assertion in a helper returns from the helper alone, so the calling test would
        // carry on after it.
        ASSERT_TRUE(doctor() && doctor()->waypoint);
        // Jumping to the waypoint spares the tests the length of the walk and makes the moment of
        // arrival exact.
        doctor()->transform().setPosition(doctor()->waypoint->transform().position());
    }
    void pull() { lever->Use(); }
    bool eventGone() { return world.find("Event") == nullptr; }

    world::RoomTemplates* hub = nullptr;
    content::ResourcesManager* catalogue = nullptr;
    std::vector<devices::DoorScript*> doors;
    devices::Lever* lever = nullptr;
    engine::BoxCollider* playerBox = nullptr;
    engine::GameObject* ray = nullptr;
    events::room2sl* script = nullptr;
};

TEST(LockdownCorridor, TheDoctorIsMadeWalksSpeaksIsSentOnAndGoesFree) {
    Corridor c;
    c.activate();
    c.world.runFrames(1);
    EXPECT_EQ(c.doctor(), nullptr) << "nothing before the player walks in";
    c.walkIn();
    c.world.runFrames(1);
    EXPECT_EQ(c.lv->EventState, 1);
    EXPECT_EQ(c.starts("049Spawn"), 1);
    for (devices::DoorScript* door : c.doors) {
        EXPECT_TRUE(door->opened);
        auto* button = door->gameObject().getComponentInChildren<devices::testhand>(true);
        EXPECT_EQ(button->door.get(), nullptr);
        EXPECT_TRUE(button->key) << "the dead buttons answer as keycard slots";
    }
    creatures::ZEV049AI* doctor = c.doctor();
    ASSERT_TRUE(doctor);
    EXPECT_EQ(doctor->gameObject().name(), "049");
    EXPECT_EQ(doctor->transform().position(), (Vec3{0, 0, -8}));
    // While the event leads him along waypoints his own movement stays off; it is given back at
    // the end of the scene.
    EXPECT_FALSE(doctor->canMove);
    EXPECT_EQ(doctor->waypoint->name(), "MovePoint1");

    c.world.runFor(3);
    EXPECT_EQ(c.starts("Speech0"), 0) << "no speech on the way";
    c.arrive();
    // Counted from the arrival, the speech has begun by 1.5 s, the next waypoint is set by 7.5 s
    // and he is free by 8.5 s. The later tests that wait 8.5 or 9 s in one go rest on the same
    // sums.
    c.world.runFor(1.5f);
    EXPECT_EQ(c.starts("Speech0"), 1);
    EXPECT_GT(doctor->voice->volume(), 0) << "heard, not muted as on its way in";
    c.world.runFor(6);
    EXPECT_EQ(doctor->waypoint ? doctor->waypoint->name() : "", "MovePoint2") << "sent on six ticks later";
    EXPECT_FALSE(doctor->canMove);
    c.world.runFor(1);
    EXPECT_TRUE(doctor->canMove) << "free one tick after";
    EXPECT_FALSE(c.eventGone()) << "the lockdown still holds: the event waits for the lever";
    EXPECT_EQ(c.starts("Speech0"), 1);
    EXPECT_EQ(c.starts("Speech1"), 0);

    // The event goes when the doctor is free and the lockdown is lifted, whichever comes first.
    // Here the lever comes last; in the next test it is pulled before anything else.
    c.pull();
    // Checked before any frame runs, so the lever must lift the lockdown within the call.
    EXPECT_FALSE(c.hub->lczlockdown);
    c.world.runFrames(1);
    EXPECT_TRUE(c.eventGone());
}

TEST(LockdownCorridor, TheLeverLiftsTheLockdownOnceAndStaysDeadWhateverTheCullingDoes) {
    Corridor c;
    c.pull();  // before the player ever walks in
    EXPECT_FALSE(c.hub->lczlockdown);
    EXPECT_TRUE(c.ray->activeSelf());
    // Put back by hand, so that a second lifting by the same lever would be seen.
    c.hub->lczlockdown = true;
    // The used lever must not rest on its enabled flag to stay dead, since this line turns that
    // flag on again from outside.
    c.lever->setEnabled(true);  // the culling's pass switches levers back on
    const float angle = c.lever->rotationX;
    c.pull();
    EXPECT_TRUE(c.hub->lczlockdown) << "a dead lever lifts nothing";
    EXPECT_EQ(c.lever->rotationX, angle);
    // The event reads this when the doctor is freed; left true, it would wait for a lever that no
    // longer works.
    c.hub->lczlockdown = false;

    // The event still runs, and goes at the tick that frees the doctor.
    c.activate();
    c.world.runFrames(1);
    c.walkIn();
    c.world.runFrames(1);
    c.arrive();
    c.world.runFor(8.5f);
    EXPECT_TRUE(c.doctor()->canMove);
    EXPECT_TRUE(c.eventGone());
}

TEST(LockdownCorridor, ASecondEntryDoesNothing) {
    Corridor c;
    c.activate();
    c.world.runFrames(1);
    c.walkIn();
    // Called again before any frame has run, so the result cannot depend on an update between the
    // two entries.
    c.walkIn();
    c.world.runFrames(1);
    EXPECT_EQ(c.world.findObjectsOfType<creatures::ZEV049AI>().size(), 1u);
    EXPECT_EQ(c.starts("049Spawn"), 1);
}

TEST(LockdownCorridor, ARestoreResumesTheWalkOrFreesADoctorThatIsAlreadyAbout) {
    struct Case {
        int saved;
        bool doctorAbout;
        const char* waypoint;  // "" none
        bool gone;
    };
    // With a doctor about, state 1 resumes the first leg and state 2 the second, while state 0
    // leaves him free and drops the event. Without one, the event stays in place for both saved
    // values tried.
    for (const Case& k : {Case{1, true, "MovePoint1", false}, Case{2, true, "MovePoint2", false}, Case{0, true, "", true},
                          Case{0, false, "", false}, Case{1, false, "", false}}) {
        SCOPED_TRACE(k.saved);
        SCOPED_TRACE(k.doctorAbout);
        Corridor c;
        if (k.doctorAbout) {
            c.world.instantiate(c.catalogue->Objects[0], {20, 0, 0}, engine::Quat::identity());
            // Free before the event starts, so a resumed walk has to take his movement away again.
            c.doctor()->canMove = true;
        }
        c.lv->EventState = k.saved;
        c.activate();
        c.world.runFrames(1);
        EXPECT_EQ(c.eventGone(), k.gone);
        if (k.saved > 0) {
            EXPECT_TRUE(c.doors[0]->opened) << "the corridor's doors are forced open again";
        }
        // The checks below read the doctor, and in these cases there is none.
        if (!k.doctorAbout) continue;
        EXPECT_EQ(c.doctor()->waypoint ? c.doctor()->waypoint->name() : "", k.waypoint);
        EXPECT_EQ(c.doctor()->canMove, k.saved == 0);
        if (k.saved == 2) {
            c.arrive();
            c.world.runFor(1.5f);
            EXPECT_EQ(c.starts("Speech1"), 1) << "the second line belongs to a walk restored on its second leg";
        }
    }
}

TEST(LockdownCorridor, WithTheDoctorFreeTheLeverRemovesTheEventAtOnce) {
    Corridor c;
    c.activate();
    c.world.runFrames(1);
    c.walkIn();
    c.world.runFrames(1);
    c.arrive();
    c.world.runFor(9);
    // These two assertions pin down the starting point: the doctor is already free and the lever
    // is all the event waits for.
    ASSERT_TRUE(c.doctor()->canMove);
    ASSERT_FALSE(c.eventGone());
    c.pull();
    c.world.runFrames(1);
    EXPECT_TRUE(c.eventGone());
}

}  // namespace
