// The invisible creature: its moods near the player, the whispers, the
// scratches it holds back while seen through night vision, the far warp to a
// squad marker and the doors it opens.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "creature_scene.hpp"
#include "devices/door_registry.hpp"
#include "testkit/devices/door_fixture.hpp"
#include "testkit/devices/fake_devices.hpp"
#include "testkit/squad/fake_squad.hpp"

namespace creaturetest {
namespace {

using creatures::ZEV966AI;

// Puts the creature at the origin and the player the given distance away along -z. The tests drive
// the creature by calling its tick directly, so the number of ticks is exact and does not hang on
// the frame rate.
struct Invisible : Scene {
    explicit Invisible(float away, int head = 0) : Scene(60, 60) {
        bake();
        // The head item is in place before the creature exists, so its first frames already decide
        // whether the body is shown.
        items->s1 = head;
        addPlayer({0, 0, -away});
        creature = &add<ZEV966AI>(invisibleTemplate(), {0, 0, 0});
        world.runFrames(2);
    }
    // A stalking creature whose mood does not run out.
    void stalk() {
        // The mood lasts until lastState has run down to 0, when the next tick draws a new one.
        // 1000 is far more than the 60 ticks of the longest stalking test.
        creature->state = 8;
        creature->lastState = 1000;
    }
    int whispers() const {
        int n = 0;
        for (const auto& line : shown)
            for (const char* w : ZEV966AI::kWhispers) n += line == w;
        return n;
    }
    void tick(int n) {
        for (int i = 0; i < n; ++i) {
            // No world frame runs between these ticks, so the agent gets no time to walk and the
            // distance stays as it was set.
            creature->AiTick();
            // Each whisper is a new line on the pop-up, which the test empties after reading it.
            if (!popup->text.empty()) shown.push_back(popup->text);
            popup->text.clear();
        }
    }
    std::vector<std::string> shown;
    ZEV966AI* creature = nullptr;
};

TEST(InvisibleCreature, StalkingUnseenWithinThreeItScratchesOnTheSeventhTickThenEveryThirteenth) {
    Invisible s(2);
    s.stalk();
    std::vector<int> scratchTicks;
    float injuries = 0;
    for (int tick = 1; tick <= 40; ++tick) {
        s.tick(1);
        if (s.player.health->Injuries != injuries) {
            const float added = s.player.health->Injuries - injuries;
            EXPECT_GE(added, ZEV966AI::kScratchLeast);
            EXPECT_LE(added, ZEV966AI::kScratchMost);
            injuries = s.player.health->Injuries;
            scratchTicks.push_back(tick);
        }
    }
    // The count starts at 6, so six ticks wait and the seventh scratches. After that the gap is 13
    // ticks: 7, 20, 33, and the next would be 46, past the end of the loop.
    EXPECT_EQ(scratchTicks, (std::vector<int>{7, 20, 33}));
    EXPECT_TRUE(s.player.health->hits.empty()) << "straight into the wounds, with no death text";
    EXPECT_TRUE(s.creature->lookAtPlayer);
}

TEST(InvisibleCreature, SeenThroughNightVisionItNeverScratchesOnItsTickButItsClipStillDoes) {
    for (int head : {4, 5, 6}) {
        Invisible s(2, head);
        ASSERT_TRUE(s.creature->bodyShown()) << head;
        s.stalk();
        // Unseen, 60 ticks would bring five scratches, at 7, 20, 33, 46 and 59, so an unchanged
        // wound is no accident of timing.
        s.tick(60);
        EXPECT_FLOAT_EQ(s.player.health->Injuries, 0) << head;
        EXPECT_EQ(s.creature->cantAttack, 6) << "it does not count down either";
        // Called directly, as the animation clip does it, the attack does not ask whether the
        // player sees the creature; the tick is what holds back.
        s.creature->Attack();
        EXPECT_GE(s.player.health->Injuries, ZEV966AI::kScratchLeast) << head;
    }
    Invisible plain(2, 3);
    EXPECT_FALSE(plain.creature->bodyShown()) << "other head items leave it hidden";
}

TEST(InvisibleCreature, AtThreeItWalksAtThePlayerAndOnlyWithinThreeItWhispers) {
    struct Case {
        float away;
        bool close;
    };
    // The two distances lie on either side of a strict limit: exactly 3 still counts as away, 2.99
    // as close.
    for (const Case c : {Case{3.0f, false}, Case{2.99f, true}}) {
        Invisible s(c.away);
        // Level with the creature, so that the distance is the case's to the last bit.
        const Vec3 at = s.creature->transform().position();
        s.player.object->transform().setPosition(at - Vec3{0, 0, c.away});
        s.creature->agent->setSpeed(0);
        // Standing still, the count runs towards the first whisper in close ticks only.
        s.creature->lastState = 1000;
        s.tick(11);
        EXPECT_EQ(s.whispers(), c.close ? 1 : 0) << "the first whisper on the 11th close tick";
        EXPECT_EQ(s.achievements->granted.size(), c.close ? 1u : 0u);
        // Comes after the whisper count, because it forces the stalking mood, and one tick is then
        // enough to show whether the creature stares or walks.
        s.stalk();
        s.tick(1);
        EXPECT_EQ(s.creature->lookAtPlayer, c.close) << c.away;
        if (!c.close) {
            EXPECT_LT(flat(s.creature->agent->destination(), s.player.object->transform().position()), 0.01f);
        }
    }
}

TEST(InvisibleCreature, ItsMoodsRunTheirDrawnDurationsAndWanderNeverByPlusThree) {
    Invisible s(10);
    // With no speed the creature stays where it is, so its destination minus its position is
    // exactly the offset it drew.
    s.creature->agent->setSpeed(0);
    int draws = 0;
    std::set<int> offsets;
    for (int tick = 0; tick < 3000; ++tick) {
        // Has to be read before the tick: the tick that finds the count at 0 or below is the one
        // that draws, and afterwards the count is already positive.
        const bool drawing = s.creature->lastState <= 0;
        s.tick(1);
        if (!drawing) continue;
        ++draws;
        const int state = s.creature->state, ticks = s.creature->lastState;
        ASSERT_GE(state, 0);
        ASSERT_LE(state, 10);
        // The first test takes 0, 3 and 4, so the second is left with just 1 and 2, the third with
        // 5 to 7 and the last with 8 to 10. Reordering them would change the ranges: state 0 would
        // fall to 15 to 19.
        const auto [lo, hi] = state == 0 || state == 3 || state == 4 ? std::pair{25, 34}
                              : state <= 2                           ? std::pair{15, 19}
                              : state <= 7                           ? std::pair{5, 9}
                                                                     : std::pair{15, 19};
        EXPECT_GE(ticks, lo) << state;
        EXPECT_LE(ticks, hi) << state;
        if (state >= 5 && state <= 7) {
            const Vec3 d = s.creature->agent->destination() - s.creature->transform().position();
            offsets.insert(static_cast<int>(std::lround(d.x)));
            offsets.insert(static_cast<int>(std::lround(d.z)));
        }
    }
    // Even if each mood ran its longest, about 35 ticks, 3000 ticks would hold some 85 draws.
    EXPECT_GT(draws, 50);
    EXPECT_EQ(offsets, (std::set<int>{-3, -2, -1, 0, 1, 2}));
}

TEST(InvisibleCreature, FarAwayItPausesAndNowAndThenWarpsToAMarkerStrictlyBetweenTwentyFiveAndFifty) {
    Invisible s(45);
    const Vec3 p = s.player.object->transform().position();
    for (float d : {25.0f, 50.0f, 40.0f})
        s.world.createObject("Marker").addComponent<FakeWayPoint>().transform().setPosition(p + Vec3{0, 0, d});
    const int state = s.creature->state, lastState = s.creature->lastState;
    int warps = 0;
    for (int tick = 0; tick < 6000; ++tick) {
        const Vec3 before = s.creature->transform().position();
        s.creature->AiTick();
        s.world.runFrames(1);
        const Vec3 after = s.creature->transform().position();
        // A step of more than one unit in a single frame is taken as a warp, since walking does
        // not cover that much.
        if (engine::distance(before, after) > 1) {
            ++warps;
            // The markers share the height of the player's position, which leaves an offset of
            // about 0.95. The markers at 25 and 50 would be 15 and 10 units off.
            EXPECT_NEAR(engine::distance(after, p + Vec3{0, 0, 40}), 0.95f, 0.2f) << "only the marker at 40";
            // Sent back to the start, because a second warp to the same marker would not change
            // the position and would go uncounted.
            s.creature->agent->warp({0, 0, 0});
        }
    }
    EXPECT_GT(warps, 2) << "about one tick in 600";
    EXPECT_EQ(s.creature->state, state) << "the moods wait while the player is far";
    EXPECT_EQ(s.creature->lastState, lastState);
}

TEST(InvisibleCreature, ItOpensOnlyTheShutPlainDoorsWithinFour) {
    Invisible s(20);
    auto templ = devices::fixture::doorTemplate();
    auto& plain = devices::fixture::placeDoor(s.world, templ, {3, 0, 0}, 1);
    auto& far = devices::fixture::placeDoor(s.world, templ, {4, 0, 0}, 2);
    auto& keyed = devices::fixture::placeDoor(s.world, templ, {0, 0, 3}, 3);
    // The keyed door and the lift are as near as the plain one, 3 units, so nothing but the key or
    // the elevator can be what keeps them shut.
    keyed.key = 1;
    auto& lift = devices::fixture::placeDoor(s.world, templ, {-3, 0, 0}, 4);
    lift.elev = &s.world.createObject("Elevator").addComponent<testkit::FakeElevator>();
    s.world.runFrames(1);
    s.creature->OpenNearbyDoors();
    EXPECT_TRUE(plain.opened);
    EXPECT_TRUE(plain.zev049) << "opened as creatures open doors";
    for (devices::DoorScript* door : {&far, &keyed, &lift}) EXPECT_FALSE(door->opened);
}

}  // namespace
}  // namespace creaturetest
