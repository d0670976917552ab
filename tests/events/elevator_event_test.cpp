/*
 * Plays the scripted elevator event in a small simulated world and checks its numbered EventState,
 * the door, the guard and the end scenes at chosen moments. Each test builds a fresh ElevatorRoom,
 * may preset EventState or the random seed, then activates the event and lets frames run, since
 * the script acts on them. EventState is the record shared by script and test: a preset value
 * picks the variant or step to resume, and the script writes its progress back into it.
 */
#include <gtest/gtest.h>

#include "devices/door_script.hpp"
#include "event_scene.hpp"
#include "events/room2elevator.hpp"

namespace {

using eventtest::clip;
using eventtest::Scene;
using events::room2elevator;

struct ElevatorRoom : Scene {
    ElevatorRoom() : Scene("room2elevator") {
        sounds().room2elevator = clip("Room2ElevatorDeath", 2);
        addSound("Killer");
        guard = &addPart("Guard", {0, 0, 6}, false);
        // The order matters: the cases below name a scene by its index here, 0 for EndScene, 1 for
        // Scene2 and 2 for Scene3.
        for (const char* name : {"EndScene", "Scene2", "Scene3"}) scenes.push_back(&addPart(name, {}, false));
        addPart("GuardPoint", {0, 0, 0});
        door = &world.createObject("ElevatorDoor").addComponent<devices::DoorScript>();
        // Starting open lets one toggle shut the door and a second one bring it back, which the
        // first test counts on.
        door->opened = true;
        script = &fit<room2elevator>(room2elevator::script());
        script->door = door;
    }
    engine::GameObject* guard = nullptr;
    std::vector<engine::GameObject*> scenes;
    devices::DoorScript* door = nullptr;
    room2elevator* script = nullptr;
};

TEST(ElevatorEvent, TheGuardWalksInTheDoorShutsOnHimAndTheEndSceneShowsWithTheDoorAsBefore) {
    ElevatorRoom e;
    e.lv->EventState = 1;  // the guard variant, as a fresh roll may choose it
    e.activate();
    e.world.runFrames(1);
    EXPECT_TRUE(e.guard->activeSelf());
    EXPECT_EQ(e.script->state, "guardWalk");
    // 6 units to walk at 1.5 a second, arriving at 2 units: about 2.7 s.
    e.world.runFor(2.5);
    EXPECT_EQ(e.lv->EventState, 1);
    // After 2.5 s the guard has covered about 3.75 of his 4 units; 0.3 s more allows 4.2, so the
    // arrival falls between the two checks.
    e.world.runFor(0.3);
    EXPECT_EQ(e.lv->EventState, 5);
    EXPECT_FALSE(e.door->opened) << "the door is toggled on the guard";
    EXPECT_NEAR(engine::distance(e.guard->transform().position(), {}), 2.0f, 0.05f);
    e.world.runFor(1.05);
    EXPECT_EQ(e.lv->EventState, 6);
    EXPECT_EQ(e.starts("Room2ElevatorDeath"), 1);
    EXPECT_EQ(e.world.find("Guard"), nullptr);
    e.world.runFor(6.5);
    EXPECT_EQ(e.lv->EventState, 7);
    e.world.runFor(2);
    EXPECT_EQ(e.lv->EventState, 8);
    ASSERT_EQ(e.shake->shakes.size(), 2u);
    // Measured from one shake to the other, so rounding in the earlier waits does not add up here.
    EXPECT_NEAR(e.shake->shakes[1].at - e.shake->shakes[0].at, 2.0, 0.05);
    e.world.runFor(7.05);
    EXPECT_EQ(e.lv->EventState, room2elevator::kFinished) << "9 gives way to 10 in the same step";
    EXPECT_TRUE(e.scenes[0]->activeSelf());
    EXPECT_TRUE(e.door->opened) << "toggled twice, the door is as the room had it";
    e.world.runFrames(1);
    EXPECT_EQ(e.event->getComponent<room2elevator>(), nullptr);
    EXPECT_EQ(e.world.find("GuardPoint"), nullptr);
}

TEST(ElevatorEvent, EachSavedStateBringsBackItsVariantOrStepWithoutShowingTheGuard) {
    struct Case {
        int saved;
        int scene;  // the scene shown at once; -1 none
        bool doorOpen;
        bool scriptStays;
    };
    // States 3 and 4 share Scene3, and 9 and 10 share EndScene. States 5 to 8 come back with the
    // door shut and the script still at work. 11 and -3 lie outside the known states: nothing is
    // shown and the door is left alone.
    for (const Case& k : {Case{2, 1, true, false}, Case{3, 2, true, false}, Case{4, 2, true, false},
                          Case{5, -1, false, true}, Case{6, -1, false, true}, Case{7, -1, false, true},
                          Case{8, -1, false, true}, Case{9, 0, true, false}, Case{10, 0, true, false},
                          Case{11, -1, true, true}, Case{-3, -1, true, true}}) {
        SCOPED_TRACE(k.saved);
        ElevatorRoom e;
        e.lv->EventState = k.saved;
        e.activate();
        e.world.runFrames(2);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(e.scenes[static_cast<std::size_t>(i)]->activeSelf(), i == k.scene);
        EXPECT_EQ(e.door->opened, k.doorOpen);
        // The lookup by name comes before the pointer is followed, so a guard no longer found in
        // the world is not read.
        EXPECT_FALSE(e.guard && e.world.find("Guard") && e.guard->activeSelf()) << "a restore never shows the guard";
        EXPECT_EQ(e.event->getComponent<room2elevator>() != nullptr, k.scriptStays);
        if (k.saved >= 2 && k.saved <= 4) EXPECT_EQ(e.lv->EventState, k.saved) << "the variant stays the event state";
    }
}

TEST(ElevatorEvent, AFreshRoomDrawsEachOfTheFourVariants) {
    // Indexed by the variant itself, 1 to 4, so slot 0 stays unused.
    std::array<int, 5> seen{};
    for (std::uint64_t seed = 0; seed < 80; ++seed) {
        ElevatorRoom e;
        // The seed has to be set before activation, because the draw is made once the event runs.
        // Fixed seeds also make the counts below the same on every run.
        e.world.random().seed(seed);
        e.activate();
        e.world.runFrames(1);
        // These two bounds also guard the array index below.
        ASSERT_GE(e.lv->EventState, 1);
        ASSERT_LE(e.lv->EventState, 4);
        ++seen[static_cast<std::size_t>(e.lv->EventState)];
    }
    // An even draw gives about 80 / 4 = 20 a variant, so asking for at least 9 leaves wide room
    // for chance.
    for (int v = 1; v <= 4; ++v) EXPECT_GT(seen[static_cast<std::size_t>(v)], 8) << v;
}

}  // namespace
