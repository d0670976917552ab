/*
 * Exercises two one-shot triggers of the intro by calling their enter handler directly with a
 * visitor's collider, then running frames and reading the sounds, door and guard. The ambient
 * trigger plays a timed chain of announcement sounds, calls the guard's radio and removes its own
 * object. The door trigger slams a door once on entry and, independently of that, watches the
 * guard to turn its volume solid. A frame is run before the first entry so that the triggers have
 * started.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "world/intro/trigger_ambient.hpp"
#include "world/intro/trigger_behind_door.hpp"
#include "testkit/world/world_scene.hpp"

using namespace worldtest;

namespace {

// Shared setup with named announcement clips, a guard and a visitor. Both pointers refer to
// components owned by the world, so they are valid only as long as the scene.
struct IntroScene : Scene {
    IntroScene() {
        // The second argument is the length in seconds, which the expected times are built from:
        // scripted1 lasts 6, the switch-off sound 1.5.
        sounds().PAScripted = {clip("scripted6", 9), clip("scripted1", 6)};
        sounds().PAOnOff = {clip("on", 1), clip("off", 1.5f)};
        guard = &world.createObject("Guard").addComponent<FakeGuard>();
        auto& walker = world.createObject("ClassD");  // the intro triggers fire for anything with a collider
        visitor = &walker.addComponent<engine::BoxCollider>();
    }
    FakeGuard* guard = nullptr;
    engine::BoxCollider* visitor = nullptr;
};

// Counted from the entry, the switch-on sound comes at 0, the announcement at 2, and the
// switch-off sound and radio call at 2 + 6 = 8. The switch-off sound ends at 8 + 1.5 = 9.5, after
// which the object is removed.
TEST(TriggerAmbient, SwitchOnAnnouncementSwitchOffThenTheGuardsRadio) {
    IntroScene s;
    auto& speaker = s.world.createObject("Speaker");
    speaker.addComponent<engine::AudioSource>();
    auto& trigger = speaker.addComponent<world::TriggerAmbient>();
    trigger.guard = s.guard;
    // A handle can be tested after the object is destroyed; the plain references to the speaker
    // and trigger must not be used by then.
    engine::Handle<engine::GameObject> handle = &speaker;
    s.world.runFrames(1);
    EXPECT_EQ(trigger.Ambient->name, "scripted1");
    const double t0 = s.world.time().time;
    trigger.onTriggerEnter(*s.visitor);
    trigger.onTriggerEnter(*s.visitor);  // later entries do nothing
    s.world.runFor(10);
    EXPECT_EQ(s.clipsStartedOn("Speaker"), (std::vector<std::string>{"on", "scripted1", "off"}));
    EXPECT_NEAR(s.startTimesOf("scripted1")[0] - t0, 2, 0.03);
    EXPECT_NEAR(s.startTimesOf("off")[0] - t0, 8, 0.05);
    ASSERT_EQ(s.guard->comms.size(), 1u);
    EXPECT_NEAR(s.guard->comms[0] - t0, 8, 0.05);
    s.world.runFor(2);
    EXPECT_FALSE(handle) << "the speaker goes once its switch-off sound has run";
    // The audio events are kept apart from the speaker, so they can still be read after it has
    // gone.
    const auto events = s.audio().events();
    for (const auto& e : events) {
        if (e.clip == "off" && e.kind == engine::AudioEvent::Kind::Stop) {
            EXPECT_NEAR(e.time - t0, 9.5, 0.06);
        }
    }
}

TEST(TriggerAmbient, ATimerOfZeroAnnouncesInTheFrameOfTheEntry) {
    IntroScene s;
    auto& speaker = s.world.createObject("Speaker");
    speaker.addComponent<engine::AudioSource>();
    auto& trigger = speaker.addComponent<world::TriggerAmbient>();
    // With no wait, a single frame has to take the trigger from entered to played.
    trigger.timer = 0;
    s.world.runFrames(1);
    trigger.onTriggerEnter(*s.visitor);
    s.world.runFrames(1);
    EXPECT_FALSE(trigger.entered);
    EXPECT_TRUE(trigger.played);
    s.world.runFrames(1);
    // Looks at the latest start only, so sounds that came before the announcement don't matter.
    EXPECT_EQ(s.clipsStartedOn("Speaker").back(), "scripted1");
    s.world.runFor(10);  // no guard: the radio call is skipped
}

TEST(TriggerBehindDoor, SlamsTheDoorOnceAndEndsTheGuardsWait) {
    // The door may have no slam sounds at all; it must still close and release the guard, only
    // silently.
    for (int clips : {0, 1, 3}) {
        IntroScene s;
        auto& doorObject = s.world.createObject("CellDoor");
        doorObject.addComponent<engine::AudioSource>();
        auto& door = doorObject.addComponent<FakeIntroDoor>();
        for (int i = 0; i < clips; ++i) door.closedoor.push_back(clip("DoorClose" + std::to_string(i + 1)));
        s.guard->needtoexit = true;
        auto& volume = s.world.createObject("Volume");
        auto& box = volume.addComponent<engine::BoxCollider>();
        box.setIsTrigger(true);
        auto& trigger = volume.addComponent<world::TriggerBehindDoor>();
        trigger.Door = &door;
        trigger.guard1 = s.guard;
        s.world.runFrames(1);
        trigger.onTriggerEnter(*s.visitor);
        trigger.onTriggerEnter(*s.visitor);
        s.world.runFrames(1);
        EXPECT_EQ(door.closes, 1);
        EXPECT_FALSE(door.neededToCloseWhenClosed) << "Close runs before the door is told to move, so it plays nothing";
        EXPECT_TRUE(door.needtoclose);
        EXPECT_FALSE(s.guard->needtoexit);
        EXPECT_EQ(s.clipsStartedOn("CellDoor").size(), clips > 0 ? 1u : 0u);
        // Entering alone leaves the volume passable; it turns solid only after the guard's timepl
        // is set below.
        EXPECT_TRUE(box.isTrigger());
        s.guard->timepl = true;
        s.world.runFrames(1);
        EXPECT_FALSE(box.isTrigger()) << "the gassed cell is shut";
    }
}

// With three clips and 300 runs each is expected about 100 times. The standard deviation is about
// 8, so a margin of 30 is wide, and the fixed seeds make the counts repeatable.
TEST(TriggerBehindDoor, EachSlamIsEquallyLikely) {
    std::map<std::string, int> heard;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        IntroScene s;
        // Seeded before the entry, which is when the slam is drawn.
        s.world.random().seed(seed);
        auto& doorObject = s.world.createObject("CellDoor");
        doorObject.addComponent<engine::AudioSource>();
        auto& door = doorObject.addComponent<FakeIntroDoor>();
        door.closedoor = {clip("A"), clip("B"), clip("C")};
        auto& trigger = s.world.createObject("Volume").addComponent<world::TriggerBehindDoor>();
        trigger.Door = &door;
        s.world.runFrames(1);
        trigger.onTriggerEnter(*s.visitor);
        s.world.runFrames(1);
        ++heard[s.clipsStartedOn("CellDoor").at(0)];
    }
    // A clip that was never heard has no entry in the map, so the loop below could not notice it;
    // the size check does.
    ASSERT_EQ(heard.size(), 3u);
    for (const auto& [name, n] : heard) EXPECT_NEAR(n, 100, 30) << name;
}

TEST(TriggerBehindDoor, TurnsSolidWhenTheCellIsGassedEvenIfNothingEntered) {
    IntroScene s;
    auto& volume = s.world.createObject("Volume");
    auto& box = volume.addComponent<engine::BoxCollider>();
    box.setIsTrigger(true);
    auto& trigger = volume.addComponent<world::TriggerBehindDoor>();
    trigger.guard1 = s.guard;
    s.world.runFrames(2);
    EXPECT_TRUE(box.isTrigger());
    s.guard->timepl = true;
    s.world.runFrames(1);
    EXPECT_FALSE(box.isTrigger());
    trigger.onTriggerEnter(*s.visitor);  // no door set: nothing to slam
    // The entry is marked as used even though there was no door to close.
    EXPECT_TRUE(trigger.playedcloseddoor);
}

}  // namespace
