/*
 * Drives the closet event through a scene built in code and a stepped clock, checking the stored
 * step number, the sounds started and the objects left behind. Closet creates the clips, sounds
 * and parts before it fits the script, and nothing moves until activate(). From then on the steps
 * advance on clip lengths and short waits. The first test follows one event from its start to its
 * clean-up; the second writes EventState before activate() and looks at where the script picks up.
 */
#include <gtest/gtest.h>

#include "creatures/zev173_teleport.hpp"
#include "event_scene.hpp"
#include "events/room2closets.hpp"

namespace {

using eventtest::clip;
using eventtest::Scene;
using events::room2closets;

// The voices last 2 s and 1.5 s, the sting 4 s, the snaps half a second.
struct Closet : Scene {
    Closet() : Scene("room2closets") {
        auto& s = sounds();
        s.HorrorSFX = {clip("Horror0", 4)};
        s.StoreRoomSFX = {clip("Escape1", 2), clip("Escape2", 1.5f)};
        s.NeckSnapSFX = {clip("NeckSnap1", 0.5f), clip("NeckSnap2", 0.5f)};
        s.Intro173VentSFX = clip("Vent", 3);
        // Sound objects and clips are named apart: the object Horror plays the clip Horror0, and
        // starts() is asked for the clip's name.
        for (const char* name : {"Horror", "Escape1", "Escape2", "NeckSnap2", "NeckSnap1", "Vent"}) addSound(name);
        alive = &addPart("Alive", {}, false);
        dead = &addPart("Dead", {}, false);
        point = &addPart("zev173Teleport", {2, 0, 3});
        script = &fit<room2closets>(room2closets::script());
    }
    engine::GameObject* alive = nullptr;
    engine::GameObject* dead = nullptr;
    engine::GameObject* point = nullptr;
    room2closets* script = nullptr;
};

TEST(ClosetEvent, RunsItsSixStepsOnTheClipsAndCleansUpAfterTheSting) {
    Closet c;
    c.world.runFrames(3);
    EXPECT_EQ(c.lv->EventState, 0) << "nothing happens before the event object is shown";
    c.activate();
    c.world.runFrames(1);
    EXPECT_EQ(c.lv->EventState, 1);
    EXPECT_TRUE(c.alive->activeSelf());
    EXPECT_EQ(c.starts("Escape1"), 1);
    EXPECT_TRUE(c.script->eventRunning()) << "a pending step keeps the room";

    // The waits overshoot their step by about 0.05 s, so that step has run while the following one
    // is still pending: 2.05 s for a voice of 2 s, then 1.55 s for one of 1.5 s.
    c.world.runFor(2.05);  // the first voice's length
    EXPECT_EQ(c.lv->EventState, 2);
    EXPECT_EQ(c.starts("Escape2"), 1);
    EXPECT_EQ(c.starts("Vent"), 1);

    c.world.runFor(1.55);  // the second voice's length
    EXPECT_EQ(c.lv->EventState, 3);
    EXPECT_EQ(c.starts("Horror0"), 1);
    EXPECT_EQ(c.blink->blackouts, std::vector<float>{3});

    c.world.runFor(1.05);
    EXPECT_EQ(c.lv->EventState, 4);
    EXPECT_EQ(c.starts("NeckSnap2"), 1);
    EXPECT_FALSE(c.alive->activeSelf());
    EXPECT_TRUE(c.dead->activeSelf());

    c.world.runFor(0.35);
    EXPECT_EQ(c.lv->EventState, 5);
    EXPECT_EQ(c.starts("NeckSnap1"), 1);

    // Two waits bracket the 4 s: after 3.4 s the state must still be 5, and after 4.1 s in all it
    // must be finished.
    c.world.runFor(3.4);  // the clean-up waits the sting's 4 s, not the snap's half second
    EXPECT_EQ(c.lv->EventState, 5);
    c.world.runFor(0.7);
    EXPECT_EQ(c.lv->EventState, room2closets::kFinished);
    // The removals get one more frame before the lookups. The script has left the event object by
    // then, so the test asks the event and the world afresh instead of reading the script pointer.
    c.world.runFrames(1);
    EXPECT_EQ(c.event->getComponent<room2closets>(), nullptr);
    EXPECT_EQ(c.event->getComponent<creatures::ZEV173TeleportTarget>(), nullptr);
    EXPECT_EQ(c.world.find("Horror"), nullptr);
    EXPECT_EQ(c.world.find("Alive"), nullptr);
    EXPECT_EQ(c.world.find("zev173Teleport"), nullptr);
    EXPECT_NE(c.world.find("Dead"), nullptr) << "the body stays";
    EXPECT_TRUE(c.event->activeSelf());
}

TEST(ClosetEvent, ASavedStateResumesItsStepAndAnUnknownOneLeavesTheEventIdle) {
    struct Case {
        int saved;
        int stateAfterFirstFrame;
        const char* replayed;  // the clip the resumed step plays first; none: no sound
        bool bodyShown;
    };
    // A saved 0 and a saved 1 both begin with the first voice. For a saved 5 the body must show
    // although step 4, which swaps Alive for Dead in a full run, is skipped: NeckSnap2 keeps 0
    // starts.
    for (const Case& k : {Case{0, 1, "Escape1", false}, Case{1, 1, "Escape1", false}, Case{3, 3, "Horror0", false},
                          Case{4, 4, "NeckSnap2", true}, Case{5, 5, "NeckSnap1", true}, Case{6, 6, nullptr, false},
                          Case{9, 9, nullptr, false}}) {
        SCOPED_TRACE(k.saved);
        Closet c;
        c.lv->EventState = k.saved;
        c.activate();
        c.world.runFrames(1);
        EXPECT_EQ(c.lv->EventState, k.stateAfterFirstFrame);
        if (k.replayed) EXPECT_EQ(c.starts(k.replayed), 1);
        EXPECT_EQ(c.dead->activeSelf(), k.bodyShown);
        EXPECT_EQ(c.starts("NeckSnap2"), k.saved == 4 ? 1 : 0) << "the statue is moved only by its own step";
        if (k.saved == 6) {
            EXPECT_EQ(c.audio().events().size(), 0u) << "a finished event plays nothing again";
            EXPECT_EQ(c.world.find("Horror"), nullptr);
        }
        if (k.saved == 9) {
            // A full run takes about 9 s, so 20 s would also expose a step that was merely late.
            c.world.runFor(20);
            EXPECT_EQ(c.audio().events().size(), 0u);
            EXPECT_NE(c.event->getComponent<room2closets>(), nullptr);
            EXPECT_FALSE(c.script->eventRunning());
        }
    }
}

}  // namespace
