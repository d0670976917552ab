// The old creature: its dormancy and the rooms that hold it back, the rise,
// the emerging, the straight walk, giving up, the catch and a loader's values.
#include <gtest/gtest.h>

#include <algorithm>

#include "creature_scene.hpp"
#include "testkit/save/fake_save.hpp"

namespace creaturetest {
namespace {

using creatures::ZEV106AI;

// The player at the origin; the old creature far away, a few ticks from the end of its dormancy.
struct Haunting : Scene {
    // The creature draws a dormancy of its own when it starts, so the short one is written after
    // the two frames have run.
    explicit Haunting(int dormancy = 2) {
        addPlayer({0, 0, 0});
        save = &world.createObject("SaveLoad").addComponent<FakeSave>();
        old = &addOld({40, 0, 40});
        world.runFrames(2);
        old->waitTime = dormancy;
    }
    // Steps until the creature is out of the floor; the game time it rose, or -1.
    double untilRisen(double seconds = 20) {
        // The limit keeps a creature that does not rise from hanging the test; callers check that
        // the result is above 0. With the default dormancy of 2 and the countdown of 6 the rise
        // comes after about 8 seconds, well within 20.
        const double end = world.time().time + seconds;
        while (world.time().time < end) {
            world.step(engine::World::kHeadlessStep);
            if (old->gotoplayer) return world.time().time;
        }
        return -1;
    }
    ZEV106AI* old = nullptr;
    FakeSave* save = nullptr;
};

TEST(OldCreature, DrawsItsDormancyAndRisesBeneathThePlayerOnTheSixthTickOfItsCountdown) {
    Scene fresh;
    fresh.addPlayer({0, 0, 0});
    ZEV106AI& drawn = fresh.addOld({40, 0, 40});
    fresh.world.runFrames(1);
    int lowest = drawn.waitTime, highest = drawn.waitTime;
    for (int i = 0; i < 1000; ++i) {
        // Each stop() draws a new dormancy, which makes it a quick way to sample the range a
        // thousand times.
        drawn.stop();
        lowest = std::min(lowest, drawn.waitTime);
        highest = std::max(highest, drawn.waitTime);
    }
    // Equality rather than a bound: both ends of the range have to turn up among the draws, so
    // both are included.
    EXPECT_EQ(lowest, ZEV106AI::kDormantFrom);
    EXPECT_EQ(highest, ZEV106AI::kDormantTo);
    EXPECT_EQ(drawn.transform().localScale(), Vec3(ZEV106AI::kScale, ZEV106AI::kScale, ZEV106AI::kScale));

    Haunting s(1);
    s.world.runFor(1.01);  // the tick that ends the dormancy starts the countdown
    EXPECT_TRUE(s.old->timing);
    EXPECT_FLOAT_EQ(s.old->timer, 6);
    const double rose = s.untilRisen();
    ASSERT_GT(rose, 0);
    // The dormancy ends on the tick at one second, and the six ticks of the countdown follow at
    // two to seven seconds.
    EXPECT_NEAR(rose, 7.0, 0.03);
    const Vec3 player = s.player.object->transform().position();
    EXPECT_LT(engine::distance(s.old->transform().position(), player - Vec3{0, ZEV106AI::kRiseDepth, 0}), 1e-4f);
    engine::GameObject* decal = s.world.findWithTag("Decal");
    ASSERT_TRUE(decal);
    EXPECT_LT(engine::distance(decal->transform().position(), player), 1e-4f);
    EXPECT_TRUE(s.old->anim->isPlaying("rise"));
    EXPECT_FLOAT_EQ(s.old->towalk, ZEV106AI::kEmerging);
}

TEST(OldCreature, StaysDownWhileThePlayerIsInTheStartTheForestTheOtherDimensionOrTheOpening) {
    for (const char* room : {"start", "ZEV860", "zev1499dimension", "intro"}) {
        // With a dormancy of 1 the countdown would normally start at the first tick, so the five
        // seconds below are ample to show that the room holds it back.
        Haunting s(1);
        // The opening is a flag on the hub and not a room name, so it is set apart from the three
        // rooms.
        if (std::string(room) == "intro") {
            s.hub->intro = true;
        } else {
            s.hub->roomName = room;
        }
        s.world.runFor(5.0);
        EXPECT_FALSE(s.old->timing) << room;
        // The count goes on below zero, from 1 to about -4 in five seconds. That is why a single
        // tick in an ordinary room is enough for the countdown to start.
        EXPECT_LT(s.old->waitTime, -2) << room << ": it keeps counting";
        s.hub->intro = false;
        s.hub->roomName = "room2tunnel";
        s.world.runFor(1.0);
        EXPECT_TRUE(s.old->timing) << room;
    }
}

TEST(OldCreature, EmergesForSevenSecondsThenWalksStraightAtThePlayerWithItsMusic) {
    Haunting s;
    s.player.object->transform().setPosition({0, 0.95f, 0});
    ASSERT_GT(s.untilRisen(), 0);
    // The spot is kept because the player moves 20 units away next; the creature has to stay here
    // while it emerges instead of following.
    const Vec3 rose = s.old->transform().position();
    s.player.object->transform().setPosition({0, 0.95f, 20});  // walked off after the rise
    s.world.runFor(6.9);
    EXPECT_LT(engine::distance(s.old->transform().position(), rose), 1e-4f);
    EXPECT_TRUE(s.clipsStartedOn("106").empty());
    EXPECT_TRUE(s.achievements->granted.empty());
    // Together with the 6.9 seconds above this makes 8: seven of emerging and one of walking, so
    // the distance walked is about kWalkSpeed times one second.
    s.world.runFor(1.1);
    EXPECT_TRUE(s.old->anim->isPlaying("walk"));
    const float walked = engine::distance(s.old->transform().position(), rose);
    EXPECT_NEAR(walked, ZEV106AI::kWalkSpeed * 1.0f, 0.1f);
    EXPECT_EQ(s.clipsStartedOn("106"), std::vector<std::string>{"106"});
    EXPECT_TRUE(s.old->aud->loop());
    s.world.runFor(5.0);
    EXPECT_EQ(s.achievements->granted, std::vector<std::string>{"106"}) << "within 10, reported once";
}

TEST(OldCreature, MoreThanSixtyFiveAwayItGivesUpAndGoesFarAway) {
    Haunting s;
    ASSERT_GT(s.untilRisen(), 0);
    // Eight seconds take the creature past its emerging and into the walk, since the giving up is
    // tested on a walking creature.
    s.world.runFor(8.0);
    // The player had been standing at the origin, where the creature rose, so this puts them about
    // 66 units apart, just over the limit of 65.
    s.player.object->transform().setPosition({0, 0.95f, 66});
    s.world.runFrames(1);
    EXPECT_FALSE(s.old->gotoplayer);
    EXPECT_FALSE(s.old->timing);
    EXPECT_GE(s.old->waitTime, ZEV106AI::kDormantFrom);
    // The tolerance is a whole unit because the walk of the same frame still moves the creature a
    // little after it was sent away.
    EXPECT_LT(engine::distance(s.old->transform().position(), ZEV106AI::kAway), 1);
    EXPECT_TRUE(s.old->aud->isPlaying()) << "the rest of that frame's walk starts the music again, far away";
    s.world.runFor(1.0);
    EXPECT_FALSE(s.old->aud->isPlaying()) << "the next tick silences it";
    EXPECT_FALSE(s.old->played);
}

TEST(OldCreature, ItsCatchCarriesThePlayerAwayOrKillsThemInThePocketDimension) {
    struct Case {
        const char* room;
        bool downed;
        int transfers;
        bool kill;
    };
    // The three rows are a catch in an ordinary room, one in the pocket dimension, and a player
    // who is already downed. In the last nothing happens, so the loop below runs through all its
    // 400 steps.
    for (Case c : {Case{"room2tunnel", false, 1, false}, Case{"room2pd", false, 0, true}, Case{"room2tunnel", true, 0, false}}) {
        Haunting s;
        ASSERT_GT(s.untilRisen(), 0);
        s.hub->roomName = c.room;
        s.player.bob->death = c.downed;
        // Until the first catch: the real transfer downs the player, which the stand-in does not.
        for (int i = 0; i < 400 && !s.player.health->pocketTransfers && s.player.health->hits.empty(); ++i)
            s.world.step(engine::World::kHeadlessStep);
        EXPECT_EQ(s.player.health->pocketTransfers, c.transfers) << c.room << c.downed;
        ASSERT_EQ(s.player.health->hits.size(), c.kill ? 1u : 0u) << c.room << c.downed;
        if (c.kill) {
            EXPECT_EQ(s.player.health->hits[0], std::make_pair(ZEV106AI::kKillAmount, std::string(ZEV106AI::kDeathText)));
        }
        if (c.transfers) {
            // Being carried off also changes the hub's room name and blocks saving, which the kill
            // is not checked for.
            EXPECT_EQ(s.hub->roomName, "room2pd");
            EXPECT_FALSE(s.save->canSave);
        }
        const bool caught = c.transfers || c.kill;
        // The catch sounds in both outcomes, the transfer and the kill, and must stay silent for a
        // downed player.
        ASSERT_EQ(!s.clipsStartedOn("Catch").empty(), caught) << c.room << c.downed;
        if (caught) {
            EXPECT_EQ(s.clipsStartedOn("Catch")[0], "Damage2");
        }
    }
}

TEST(OldCreature, CapturedItsFrameStopsButItsTickRunsAndStopLeavesItCaptured) {
    Scene s;
    s.addPlayer({0, 0, 0});
    ZEV106AI& old = s.addOld({40, 0, 40});
    // Set before the first frame, so the creature is captured from its start. The component ends
    // up disabled, but its once-a-second tick goes on and is what the rest of the test watches.
    old.captured = true;
    s.world.runFrames(1);
    EXPECT_FALSE(old.enabled());
    const int dormancy = old.waitTime;
    s.world.runFor(3.0);
    EXPECT_EQ(old.waitTime, dormancy) << "no dormancy counts while captured";
    // Capture stops a countdown from starting, so one is set by hand with a single tick left; the
    // next second finishes it.
    old.timing = true;
    old.timer = 1;
    s.world.runFor(1.0);
    EXPECT_TRUE(old.gotoplayer) << "a countdown runs all the same";
    old.stop();
    EXPECT_TRUE(old.captured);
    EXPECT_LT(engine::distance(old.transform().position(), ZEV106AI::kAway), 1e-3f);
}

TEST(OldCreature, ALoaderGivingItsDormancyBeforeTheStartKeepsIt) {
    Scene s;
    s.addPlayer({0, 0, 0});
    ZEV106AI& old = s.addOld({40, 0, 40});
    // Has to come before the first frame, in which the creature would otherwise draw its own
    // dormancy; the 12 surviving that frame is the whole point.
    old.setWaitTime(12);
    s.world.runFrames(1);
    EXPECT_EQ(old.waitTime, 12);
}

}  // namespace
}  // namespace creaturetest
