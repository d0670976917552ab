/*
 * Runs a room event in which a janitor and a creature walk to marked spots before a trigger goes
 * live, and checks the states written, the sound and the removal of the parts. DeadEnd lays out
 * the parts and fits the script to an event that is still inactive. Each test then activates it,
 * two of them after setting a saved state or adding a second room, and steps the world. EventState
 * carries the progress, and a value set before activation replaces the walks.
 */
#include <gtest/gtest.h>

#include "event_scene.hpp"
#include "events/endroom.hpp"

namespace {

using eventtest::clip;
using eventtest::Scene;
using events::endroom;

// The janitor walks 6 units, the creature 3, then both 3 more, at 3 a second.
struct DeadEnd : Scene {
    DeadEnd() : Scene("room1_lcz_b") {
        sounds().end_room_Janitor = clip("106Abduct", 8);
        janitor = &addPart("Janitor", {0, 0, 0});
        creature = &addPart("106", {10, 0, 3});
        trigger = &addPart("Trigger", {}, false);
        addPart("JanitorSpot", {0, 0, 6});
        addPart("CreatureSpot", {10, 0, 6});
        addPart("EndPoint", {4, 0, 8});
        addSound("JanitorSound");
        script = &fit<endroom>(endroom::script());
    }
    engine::GameObject* janitor = nullptr;
    engine::GameObject* creature = nullptr;
    engine::GameObject* trigger = nullptr;
    endroom* script = nullptr;
};

TEST(JanitorEvent, TheWalksTheLiveTriggerAndTheRemovalWriteOneToFiveInOrder) {
    DeadEnd d;
    std::vector<int> written;
    d.activate();
    // Steps one frame at a time for 720 frames, so a state that lasts a single frame is still
    // recorded.
    for (int i = 0; i < 60 * 12; ++i) {
        d.world.runFrames(1);
        // Only changes are stored. The list starts with 1 and not 0, so the first state must be
        // written within the first frame.
        if (written.empty() || written.back() != d.lv->EventState) written.push_back(d.lv->EventState);
        if (d.lv->EventState == endroom::kLive) EXPECT_TRUE(!d.world.find("Trigger") || d.trigger->activeSelf());
    }
    EXPECT_EQ(written, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(d.starts("106Abduct"), 1);
    EXPECT_EQ(d.world.find("Janitor"), nullptr);
    EXPECT_EQ(d.world.find("106"), nullptr);
    EXPECT_EQ(d.world.find("Trigger"), nullptr);
    EXPECT_EQ(d.world.find("JanitorSound"), nullptr);
}

TEST(JanitorEvent, ARestoreSkipsTheWalksAndAFinishedOneEndsAtOnce) {
    for (int saved : {1, 3, 4, 5}) {
        SCOPED_TRACE(saved);
        DeadEnd d;
        d.lv->EventState = saved;
        d.activate();
        d.world.runFrames(1);
        EXPECT_EQ(d.starts("106Abduct"), 0);
        if (saved == endroom::kFinished) {
            EXPECT_EQ(d.world.find("Trigger"), nullptr) << "a finished event is not live again after a load";
            EXPECT_EQ(d.world.find("Janitor"), nullptr);
            continue;
        }
        EXPECT_EQ(d.lv->EventState, endroom::kLive);
        EXPECT_TRUE(d.trigger->activeSelf());
        // At 3 units a second the janitor would cover his 6 units in these 2 s, so finding him
        // still at the origin proves that no walk began.
        d.world.runFor(2);
        EXPECT_EQ(d.janitor->transform().position(), engine::Vec3{}) << "the walks are not replayed";
        // About 5.1 s after the restore the live stage must have run out by itself, with nobody
        // touching the trigger.
        d.world.runFor(3.1);
        EXPECT_EQ(d.lv->EventState, endroom::kFinished);
    }
}

TEST(JanitorEvent, AFreshRoomDropsItsEventOnceAnotherOfItsKindHasReachedItsEnd) {
    // The limit lies between 3 and 4: with the other room at 3 this one still plays its event and
    // sound, while at 4 or 5 it finishes at once in silence.
    for (int other : {3, 4, 5}) {
        SCOPED_TRACE(other);
        DeadEnd d;
        auto& done = d.world.createObject("room1_lcz_b").addComponent<testkit::FakeLevelObject>();
        // The other room shares both its name and its ObjectID with the room under test.
        done.ObjectID = "room1_lcz_b";
        done.EventState = other;
        d.activate();
        d.world.runFrames(1);
        EXPECT_EQ(d.lv->EventState, other >= 4 ? endroom::kFinished : 1);
        EXPECT_EQ(d.starts("106Abduct"), other >= 4 ? 0 : 1);
    }
}

}  // namespace
