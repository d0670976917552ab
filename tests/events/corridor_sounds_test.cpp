// The corridors whose events are sounds: the toilets' guard and ghost, the fan.
#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "event_scene.hpp"
#include "events/room2_2.hpp"
#include "events/room2toilets.hpp"
#include "player/scene_helpers.hpp"

namespace {

using eventtest::clip;
using eventtest::Scene;
using events::room2toilets;

// A seed whose first integer draw from [lo, hi) is, or is not, the value.
std::uint64_t seedDrawing(int lo, int hi, int value, bool is = true) {
    // Tries seeds from 0 upward, each on a fresh generator, and returns the first that fits. The
    // search ends only if a fitting draw exists, so the value must lie in [lo, hi). The result
    // holds for the first draw after seeding; a draw made in between would shift it.
    for (std::uint64_t seed = 0;; ++seed)
        if ((engine::Random(seed).range(lo, hi) == value) == is) return seed;
}

// Puts the ghost at x = 5, so a test sets the player's distance to it through x alone. The guard
// list is a parameter because one test needs it shorter than the two clips of the normal case.
struct Toilets : Scene {
    explicit Toilets(std::vector<engine::AudioClipPtr> guard = {clip("SuicideGuard1", 4), clip("SuicideGuard2", 2)})
        : Scene("room2_lcz_b") {
        sounds().SuicideGuard = std::move(guard);
        sounds().ZEVJoke = {clip("789J", 1)};
        addSound("Guard");
        ghost = &addSound("Ghost").gameObject();
        ghost->transform().setPosition({5, 0, 0});
        script = &fit<room2toilets>(room2toilets::script());
    }
    void walkIn() {
        // Calls the trigger handler directly with a collider on the player, so no physics overlap
        // is needed. The frame after it lets the script act on the new state.
        script->onTriggerEnter(player->addComponent<engine::BoxCollider>());
        world.runFrames(1);
    }
    engine::GameObject* ghost = nullptr;
    room2toilets* script = nullptr;
};

TEST(ToiletEvent, TheGuardLoopsUntilThePlayerWalksInThenTheGhostComesAgainAndAgain) {
    Toilets t;
    t.lv->EventState = 0;
    // A draw of 0 from the two values 0 and 1 keeps the room in the guard phase, and the assertion
    // on EventState below confirms it.
    t.world.random().seed(seedDrawing(0, 2, 0));
    t.activate();
    t.world.runFrames(1);
    ASSERT_EQ(t.lv->EventState, 0);
    EXPECT_EQ(t.starts("SuicideGuard1"), 1);
    t.world.runFor(10);
    EXPECT_EQ(t.starts("789J"), 0) << "no ghost in the guard phase";
    t.walkIn();
    EXPECT_EQ(t.lv->EventState, room2toilets::kGhost);
    EXPECT_EQ(t.starts("SuicideGuard2"), 1);
    t.walkIn();
    EXPECT_EQ(t.starts("SuicideGuard2"), 1) << "an entry in the ghost phase does nothing";
    // Exactly one ghost fits here: the first comes after 6 s at the latest, and a second not
    // before 3 + 4 = 7 s.
    t.world.runFor(6.05);
    EXPECT_EQ(t.starts("789J"), 1) << "the first ghost 3 to 6 s after the entry";
    // About 20 s have now passed since the entry. The slowest run has ghosts at 6, 13 and 20 s,
    // which makes 3; the fastest has them at 3, 7, 11, 15 and 19 s, which makes 5.
    t.world.runFor(14);
    const int ghosts = t.starts("789J");
    EXPECT_GE(ghosts, 3) << "every 4 to 7 s: the clip's length and a pause of 3 to 6 s";
    EXPECT_LE(ghosts, 5);
}

TEST(ToiletEvent, HalfTheRoomsBeginWithTheGuardAndTheAchievementNeedsThePlayerWithinFive) {
    int guardRooms = 0;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        Toilets t;
        t.world.random().seed(seed);
        t.activate();
        t.world.runFrames(1);
        guardRooms += t.lv->EventState == 0;
    }
    // An even draw gives about 20 of the 40 rooms; the bounds are wide, and since the seeds are
    // fixed the count is the same on each run.
    EXPECT_GT(guardRooms, 10);
    EXPECT_LT(guardRooms, 30);

    // Tries both sides of the limit: 4.9 earns the achievement, exactly 5 does not.
    for (float distance : {4.9f, 5.0f}) {
        SCOPED_TRACE(distance);
        Toilets t;
        t.lv->EventState = room2toilets::kGhost;
        t.player->transform().setPosition({5 - distance, 0, 0});
        t.activate();
        t.world.runFor(6.1);
        EXPECT_EQ(t.starts("789J"), 1);
        EXPECT_EQ(t.achievements->granted.size(), distance < 5 ? 1u : 0u);
    }
}

TEST(ToiletEvent, AShortGuardListPlaysNothingAtTheEntryAndTheGhostStillComes) {
    // The entry plays the second guard clip, so a list of one has nothing for it. The phase must
    // change all the same.
    Toilets t({clip("SuicideGuard1", 4)});
    t.lv->EventState = 0;
    t.world.random().seed(seedDrawing(0, 2, 0));
    t.activate();
    t.world.runFrames(1);
    ASSERT_EQ(t.lv->EventState, 0);
    t.walkIn();
    EXPECT_EQ(t.lv->EventState, room2toilets::kGhost);
    t.world.runFor(6.1);
    EXPECT_EQ(t.starts("789J"), 1);
}

struct FanRoom : Scene {
    // Switches the event off before fitting, so the fan's draw waits for comeBack(), which seeds
    // the generator first. RotateObject is fetched after the fit because the fixture itself never
    // adds it to the Fan.
    FanRoom() : Scene("room2_hcz_b") {
        sounds().RoomAmbience = {clip("FanOn"), clip("FanOff"), clip("Fan.ogg", 3)};
        event->setActive(false);
        addPart("Fan");
        events::room2_2::script().fit(*event, *room);
        fan = event->getComponent<events::room2_2>();
        spin = event->transform().find("Fan")->gameObject().getComponent<player::RotateObject>();
    }
    // The room comes back into play with the draw of the given seed.
    void comeBack(std::uint64_t seed) {
        event->setActive(false);
        world.random().seed(seed);
        event->setActive(true);
        world.runFrames(1);
    }
    events::room2_2* fan = nullptr;
    player::RotateObject* spin = nullptr;
};

// Seeds whose first draw from 0 to 9 is, or is not, the fan's one in ten.
std::uint64_t changingSeed() { return seedDrawing(0, 10, 2); }
std::uint64_t keepingSeed() { return seedDrawing(0, 10, 2, false); }

TEST(FanRoom, OneReturnInTenSwitchesTheFanAndItsSpeedRampsATenthAFrame) {
    FanRoom f;
    f.comeBack(keepingSeed());
    EXPECT_EQ(f.starts("Fan.ogg"), 1) << "the hum is the clip named Fan, whatever its file's extension";
    EXPECT_TRUE(f.fan->fan_enabled);

    f.comeBack(changingSeed());
    EXPECT_FALSE(f.fan->fan_enabled);
    EXPECT_EQ(f.starts("FanOff"), 1);
    // With the frame inside comeBack() this makes 100 frames, and 100 x 0.1 takes the speed from
    // 50 down to 40. The next 450 frames would take off 45 more, so the speed must stop at 0 and
    // not turn negative.
    f.world.runFrames(99);
    EXPECT_NEAR(f.spin->speed, 40, 0.01f) << "0.1 a frame, whatever the frame's length";
    f.world.runFrames(450);
    EXPECT_EQ(f.spin->speed, 0);
    EXPECT_FALSE(f.fan->changeRot);

    f.comeBack(changingSeed());
    EXPECT_TRUE(f.fan->fan_enabled);
    EXPECT_EQ(f.starts("FanOn"), 1);
    // Before the 2 s are over the count is still the 1 start from the first return; about 2.1 s
    // after switching on it is 2.
    f.world.runFor(1.9);
    EXPECT_EQ(f.starts("Fan.ogg"), 1);
    f.world.runFor(0.2);
    EXPECT_EQ(f.starts("Fan.ogg"), 2) << "the hum comes back 2 s after switching on";
}

}  // namespace
