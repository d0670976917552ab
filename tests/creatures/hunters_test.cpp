// The sound hunters: the loop of four markers, hearing and hunting by the
// player's movement input, giving up, the touch and the bite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "creature_scene.hpp"
#include "creatures/clip_poses.hpp"
#include "engine/input/input.hpp"

namespace creaturetest {
namespace {

using creatures::ZEV939AI;

// A hunter at the origin on a loop of four markers far off along +x; the player
// `away` along -z, moving or not.
struct Hunters : Scene {
    explicit Hunters(float away, int number = 0) : Scene(40, 40) {
        bake();
        world.addSystem<engine::Input>();
        addPlayer({0, 0, -away});
        for (Vec3 at : {Vec3{30, 0, 0}, Vec3{30, 0, 10}, Vec3{20, 0, 10}, Vec3{20, 0, 0}}) {
            auto& marker = world.createObject("Marker");
            marker.transform().setPosition(at);
            markers.emplace_back(&marker);
        }
        // The number and the markers are set after the hunter is made but before the first frame,
        // so it begins its loop with both in place.
        engine::GameObject& o = world.instantiate(hunterTemplate(), {0, 0, 0}, engine::Quat::identity());
        hunter = o.getComponent<ZEV939AI>();
        hunter->number = number;
        hunter->waypoints = markers;
        world.runFrames(1);
    }
    // A pressed key stays down until it is released, so one call covers all the frames that
    // follow.
    void move(bool moving) {
        auto* input = world.system<engine::Input>();
        if (moving) {
            input->pressKey(engine::KeyCode::W);
        } else {
            input->releaseKey(engine::KeyCode::W);
        }
    }
    // The player `away` from the hunter, measured between the two objects as the hunter measures.
    void placePlayer(float away) {
        const Vec3 at = hunter->transform().position();
        // The player's middle is 0.95 above the hunter, so the level part is shortened to make the
        // straight distance come out right: for 10 it is the root of 100 - 0.9025, about 9.955.
        // Below 0.95 the root would be of a negative number; the max makes it 0, and the player
        // then stands directly above at 0.95.
        const float along = std::sqrt(std::max(0.0f, away * away - 0.95f * 0.95f));
        player.object->transform().setPosition({at.x, at.y + 0.95f, at.z - along});
    }
    int heard(const std::string& stem) {
        auto said = clipsStartedOn("Voice");
        return static_cast<int>(std::count_if(said.begin(), said.end(), [&](const std::string& c) { return c.starts_with(stem); }));
    }
    std::vector<engine::Handle<engine::GameObject>> markers;
    ZEV939AI* hunter = nullptr;
};

TEST(SoundHunters, MovementInputWithinFifteenIsHeardAndWithinTenHunted) {
    struct Case {
        float away;
        bool moving;
        bool heard;
        bool hunted;
    };
    // The reaches are inclusive: 15 is heard and 10 is hunted, while 15.01 and 10.01 just miss.
    // The last case stands at 3 without input and is not even heard.
    const Case cases[] = {
        {15.01f, true, false, false}, {15, true, true, false}, {10.01f, true, true, false},
        {10, true, true, true},       {3, false, false, false},
    };
    for (const Case& c : cases) {
        Hunters s(c.away);
        s.hunter->agent->setSpeed(0);  // it keeps its distance while the case is read
        s.placePlayer(c.away);
        s.move(c.moving);
        s.world.runFrames(3);
        // At 10 the hunt's call takes the voice in the frame the alert was put on it.
        EXPECT_EQ(s.hunter->played, c.heard) << c.away;
        EXPECT_EQ(s.achievements->granted.size(), c.heard ? 1u : 0u) << c.away;
        // `way` is true while the hunter keeps to its loop and false while it hunts.
        EXPECT_EQ(!s.hunter->way, c.hunted) << c.away;
        EXPECT_EQ(s.heard("0Attack"), c.hunted ? 1 : 0) << c.away;
        // A hunt sounds twice: the call from the hunter's own voice, and a clip named attack at
        // the player.
        const auto atPlayer = s.clipsStartedOn("FPSController");
        EXPECT_EQ(std::count(atPlayer.begin(), atPlayer.end(), "attack"), c.hunted ? 1 : 0) << c.away;
    }
}

TEST(SoundHunters, AStillPlayerBesideItIsNeverHeardButItsTouchStartsAHunt) {
    Hunters s(3);
    s.world.runFor(2);
    EXPECT_TRUE(s.hunter->way) << "no input, no hearing";
    EXPECT_EQ(s.heard("0Alert"), 0);
    // The loop state and the position are set again, because the hunter has been walking for two
    // seconds.
    s.hunter->way = true;
    s.hunter->transform().setPosition({0, 0, 0});
    // 0.5 is less than the height offset, so the player ends up straight above the hunter, close
    // enough to touch. With no key pressed, hearing cannot be what starts this hunt.
    s.placePlayer(0.5f);
    s.world.runFrames(3);
    EXPECT_FALSE(s.hunter->way) << "the player's body touched it";
}

TEST(SoundHunters, AHuntedPlayerStandingStillStaysHuntedAndMovingAtSixteenSendsItBack) {
    Hunters s(8);
    s.move(true);
    s.world.runFrames(3);
    ASSERT_FALSE(s.hunter->way);
    s.move(false);
    s.world.runFor(0.6);  // the eased axis falls back to nothing
    // 30 is far past the distance for giving up, but without movement input that distance is not
    // acted on, and the hunt goes on at full speed.
    s.placePlayer(30);
    s.world.runFor(0.5);
    EXPECT_FALSE(s.hunter->way);
    EXPECT_FLOAT_EQ(s.hunter->agent->speed(), ZEV939AI::kHuntSpeed);
    EXPECT_TRUE(creatures::holdsClip(*s.hunter->anim, "run"));
    s.move(true);
    // Now there is input at 20, beyond 16, and within two frames the hunter is back on its loop
    // and at loop speed.
    s.placePlayer(20);
    s.world.runFrames(2);
    EXPECT_TRUE(s.hunter->way);
    EXPECT_TRUE(s.hunter->stop) << "it pauses before it walks its loop again";
    EXPECT_FLOAT_EQ(s.hunter->agent->speed(), ZEV939AI::kLoopSpeed);
}

TEST(SoundHunters, ABiteAddsTheBloodLossPlusTwentyFiveUntilThePlayerIsDead) {
    struct Case {
        float bloodloss;
        bool bites;
    };
    // The bite takes the blood loss already there and adds 25: 0 gives 25, 25 gives 50 and 75
    // gives 100. At 100 the player is dead and no hit is dealt.
    for (const Case c : {Case{0, true}, Case{25, true}, Case{75, true}, Case{100, false}}) {
        Hunters s(1);
        s.player.health->Bloodloss = c.bloodloss;
        // Called directly, in place of the hunter reaching the player, so exactly one bite falls
        // in each scene.
        s.hunter->AttackAnim();
        s.world.runFrames(1);
        EXPECT_EQ(s.player.health->hits.size(), c.bites ? 1u : 0u);
        if (c.bites) {
            EXPECT_FLOAT_EQ(s.player.health->hits[0].first, c.bloodloss + 25);
            EXPECT_EQ(s.player.health->hits[0].second, ZEV939AI::kDeathText);
        }
        const auto bites = s.clipsStartedOn("Bite");
        ASSERT_EQ(bites.size(), 1u) << "the bite is heard either way";
        EXPECT_TRUE(bites[0].starts_with("Slash"));
    }
}

TEST(SoundHunters, ItWalksItsLoopPausingFourSecondsAtEachMarkerAndWrapsAfterTheFourth) {
    Hunters s(60);
    // Index 3 is the last marker, at x 20 and z 0, and the hunter is put half a unit from it so
    // that it arrives at once.
    s.hunter->wayp = 3;
    s.hunter->transform().setPosition({20, 0, 0.5f});
    s.world.runFrames(2);
    ASSERT_TRUE(s.hunter->stop) << "marker 3 reached";
    // The index moves on at arrival and not after the pause, so it has already wrapped to 0 while
    // the hunter stands.
    EXPECT_EQ(s.hunter->wayp, 0);
    // The pause is timed from here. The wait that follows gives up after 10 seconds, so a hunter
    // that stays stopped fails the check instead of hanging the test.
    const double reached = s.world.time().time;
    while (s.hunter->stop && s.world.time().time < reached + 10) s.world.step(engine::World::kHeadlessStep);
    EXPECT_NEAR(s.world.time().time - reached, ZEV939AI::kPauseSeconds, 0.1);
    s.world.runFor(1);
    EXPECT_TRUE(creatures::holdsClip(*s.hunter->anim, "walk"));
    // Marker 0 is at x 30, so a growing x shows that it set out for the right one.
    EXPECT_GT(s.hunter->transform().position().x, 20.5f) << "on its way to marker 0";
}

TEST(SoundHunters, EachVoiceSetCallsWithItsOwnClipsAndAnUnknownNumberIsSilent) {
    for (int number : {0, 1, 2, 3}) {
        // 12 lies between the two reaches: the player is heard but not hunted, so the alert is the
        // call to expect.
        Hunters s(12, number);
        s.hunter->agent->setSpeed(0);
        s.move(true);
        s.world.runFrames(3);
        const std::string stem = std::to_string(number) + "Alert";
        // Sets 0 to 2 each play their own alert once. Number 3 has no clip to play, yet the hunter
        // still stops to listen.
        EXPECT_EQ(s.heard(stem), number <= 2 ? 1 : 0) << number;
        EXPECT_TRUE(s.hunter->stop) << "it listens whatever its voice";
    }
}

}  // namespace
}  // namespace creaturetest
