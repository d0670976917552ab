// The test room's one warning.
#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "event_scene.hpp"
#include "events/testroom.hpp"

namespace {

using eventtest::clip;

// A saved state and a clip length describe each case; a length of 0 leaves the sound list empty.
// The frame at the end of the constructor lets a warning already given remove its trigger before
// the test looks.
struct TestRoom : eventtest::Scene {
    explicit TestRoom(int saved, float warningLength = 4) : Scene("testroom") {
        if (warningLength > 0) sounds().ZEV079 = {clip("GateB"), clip("TestroomWarning", warningLength)};
        lv->EventState = saved;
        host = &room->createChild("testroom");
        warning = &host->createChild("Warning");
        warning->setActive(false);
        events::testroom::script().fit(*host, *room);
        stranger = &world.createObject("Guard").addComponent<engine::BoxCollider>();
        playerBox = &player->addComponent<engine::BoxCollider>();
        world.runFrames(1);
    }
    // Looked up afresh on each call, because the script removes itself and a kept pointer would
    // then dangle. After that the result is null, so enter() may only be called while the script
    // is there.
    events::testroom* script() { return world.findObjectOfType<events::testroom>(); }
    void enter(engine::Collider& who) {
        script()->onTriggerEnter(who);
        world.runFrames(1);
    }

    engine::GameObject* host = nullptr;
    engine::GameObject* warning = nullptr;
    engine::BoxCollider* stranger = nullptr;
    engine::BoxCollider* playerBox = nullptr;
};

TEST(TestRoomWarning, ThePlayersFirstEntryShowsWarnsRecordsAndTheTriggerGoesWhenTheClipEnds) {
    TestRoom r(0);
    ASSERT_TRUE(r.script());
    r.enter(*r.stranger);
    EXPECT_EQ(r.starts("TestroomWarning"), 0) << "only the player is warned";
    EXPECT_FALSE(r.warning->activeSelf());

    r.enter(*r.playerBox);
    EXPECT_TRUE(r.warning->activeSelf());
    EXPECT_EQ(r.starts("TestroomWarning"), 1);
    EXPECT_EQ(r.lv->EventState, events::testroom::kWarned) << "at once, so a save during the warning keeps it given";
    r.world.runFor(1.95f);
    r.enter(*r.playerBox);  // out and in again while it plays: it starts over
    EXPECT_EQ(r.starts("TestroomWarning"), 2);
    // 1.95 and 2.2 seconds make 4.15, just past the four-second clip counted from the first entry.
    // A wait started again by the second entry would run to about 5.95, and the script would still
    // be here.
    r.world.runFor(2.2f);
    EXPECT_EQ(r.script(), nullptr) << "gone one clip length after the first entry";
    EXPECT_TRUE(r.warning->activeSelf()) << "what the warning showed stays with the room";
}

TEST(TestRoomWarning, AGivenWarningLosesItsTriggerAtTheStartAndAMissingClipWaitsNothing) {
    TestRoom given(events::testroom::kWarned);
    EXPECT_EQ(given.script(), nullptr);
    EXPECT_FALSE(given.warning->activeSelf());
    EXPECT_EQ(given.starts("TestroomWarning"), 0);

    // With no clip the wait is zero, so the trigger is gone within a couple of frames, yet the
    // state is still recorded.
    TestRoom silent(0, 0);
    silent.enter(*silent.playerBox);
    silent.world.runFrames(1);
    EXPECT_EQ(silent.script(), nullptr);
    EXPECT_EQ(silent.lv->EventState, events::testroom::kWarned);
}

}  // namespace
