// The squad soldier: what it sees, when it fires and stops, its patrol over
// the markers, the doors it opens, and the boxing of the statue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "devices/door_script.hpp"
#include "squad_scene.hpp"
#include "testkit/devices/door_fixture.hpp"

namespace squadtest {
namespace {

using squad::NTFAI_improved;

struct Soldiers : SquadScene {
    Soldiers() : SquadScene(30, 30) {}
    // The player's middle stands `distance` from a soldier at the origin that
    // faces it, or behind its back.
    NTFAI_improved& facingPlayer(float distance, bool behind = false) {
        // The distance is meant along the slanted line from the soldier's feet to the player's
        // middle. For 10 the player stands sqrt(100 - 0.9025), about 9.96, away on the floor.
        // Without this the cases at 15 and 15.05 would not lie where their names say.
        const float along = std::sqrt(distance * distance - kMiddle * kMiddle);
        addPlayer({0, 0, behind ? -along : along}, 180);
        givePlayerABody();
        NTFAI_improved& ai = addSoldier({0, 0, 0});
        // The order matters: addSoldier leaves the soldier dormant, the floor is baked with it and
        // any walls in place, and then it is woken. Walls must therefore be added before this is
        // called.
        bake();
        wake(ai);
        return ai;
    }
    void wake(NTFAI_improved& ai) {
        ai.setEnabled(true);
        world.runFrames(1);
    }
    static constexpr float kMiddle = 0.95f;  // of the player, above the floor
    // Relies on addSoldier naming the gun after the soldier; pass the name when it is not the
    // default one.
    std::size_t shotsFired(const std::string& soldier = "Soldier") { return clipsStartedOn(soldier + "Gun").size(); }
};

TEST(SquadSoldier, FiresOnlyAtAPlayerItsRayReachesAndItsEyeHasInView) {
    struct Case {
        const char* what;
        float distance;
        bool behind;
        bool wall;
        bool fires;
    };
    for (const Case& c : {Case{"in plain view", 10, false, false, true}, Case{"at the edge of its reach", 15, false, false, true},
                          Case{"just beyond", 15.05f, false, false, false}, Case{"behind a wall", 10, false, true, false},
                          Case{"behind its back", 10, true, false, false}}) {
        Soldiers s;
        // Across the line of fire at z = 5, halfway to the player at about 9.96.
        if (c.wall) s.addWall(5, -10, 10);
        NTFAI_improved& ai = s.facingPlayer(c.distance, c.behind);
        s.world.runFor(2);
        // Detection, shots and hits must agree in each case: none without the others.
        EXPECT_EQ(ai.playerDetected, c.fires) << c.what;
        EXPECT_EQ(s.shotsFired() > 0, c.fires) << c.what;
        EXPECT_EQ(!s.player.health->hits.empty(), c.fires) << c.what;
        if (!c.fires) continue;
        // Up to ten shots a second, each hit 5 to 10.
        EXPECT_GE(s.shotsFired(), 8u) << c.what;
        EXPECT_LE(s.shotsFired(), 11u) << c.what;
        for (const auto& [amount, text] : s.player.health->hits) {
            EXPECT_GE(amount, NTFAI_improved::kLeastDamage);
            EXPECT_LE(amount, NTFAI_improved::kMostDamage);
            EXPECT_EQ(text, NTFAI_improved::kShotText);
        }
    }
}

TEST(SquadSoldier, StopsFiringWhenThePlayerIsLostAndChasesToWhereItWent) {
    Soldiers s;
    // Placed before facingPlayer, which bakes the floor. At z = -3 it is out of the way now and
    // comes between the two once the player moves to z = -6.
    s.addWall(-3, -10, 10);  // behind the soldier's back
    NTFAI_improved& ai = s.facingPlayer(6);
    s.world.runFor(1.5);
    ASSERT_TRUE(ai.playerDetected);
    // The player steps behind the wall.
    s.player.object->transform().setPosition({0, 0.95f, -6});
    s.world.runFor(1);
    EXPECT_FALSE(ai.playerDetected);
    EXPECT_FALSE(ai.shooting);
    // The player is still only about 6 away, well within reach, so the wall and its back being
    // turned are what end the fire.
    const std::size_t fired = s.shotsFired();
    s.world.runFor(1);
    EXPECT_EQ(s.shotsFired(), fired);
    // The player's object remains the waypoint and the agent is free to move: the soldier has
    // stopped shooting but not given up.
    EXPECT_EQ(ai.waypoint.get(), s.player.object);
    EXPECT_FALSE(ai.agent->isStopped());
}

TEST(SquadSoldier, AnEngagementEndsEveryTenSecondsAndThePlayerStillInViewIsShotAgain) {
    Soldiers s;
    NTFAI_improved& ai = s.facingPlayer(8);
    s.world.runFor(10.95);  // the first forgetting comes 10 s after the start-up
    // Counted shortly after the first forgetting. If the engagement had ended for good, the count
    // would not grow in the next 1.5 s; more than five new shots show that the player was found
    // again.
    const std::size_t before = s.shotsFired();
    s.world.runFor(1.5);
    EXPECT_TRUE(ai.playerDetected);
    EXPECT_GT(s.shotsFired(), before + 5);
}

TEST(SquadSoldier, AShotThatKillsSaysSoAndOneThatWoundsShakesTheView) {
    struct Case {
        float bloodloss;
        const char* text;
        bool shakes;
    };
    // With 95 even the least damage of 5 reaches 100 and kills; with 20 the most, 10, gives 30 and
    // only wounds.
    for (const Case& c : {Case{95, NTFAI_improved::kKilledText, false}, Case{20, NTFAI_improved::kShotText, true}}) {
        Soldiers s;
        auto& shake = s.world.createObject("Shake").addComponent<FakeShake>();
        NTFAI_improved& ai = s.facingPlayer(8);
        FakeHealth& health = *s.player.health;
        health.Bloodloss = c.bloodloss;
        // Frame by frame up to the first hit, so that the health can be changed before another
        // shot falls.
        for (int i = 0; i < 200 && health.hits.empty(); ++i) s.world.step(engine::World::kHeadlessStep);
        ASSERT_FALSE(health.hits.empty()) << c.bloodloss;
        EXPECT_EQ(health.hits.front().second, c.text);
        EXPECT_EQ(!shake.shakes.empty(), c.shakes);
        if (c.shakes) {
            EXPECT_FLOAT_EQ(shake.shakes.front().amount, 2);
            EXPECT_FLOAT_EQ(shake.shakes.front().duration, 0.1f);
            continue;
        }
        // The kill ends the engagement: one call, no more shots at a dead player.
        health.Bloodloss = 100;
        s.world.runFor(1);
        EXPECT_EQ(health.hits.size(), 1u);
        const std::vector<std::string> calls = s.clipsStartedOn("SoldierVoice");
        ASSERT_EQ(calls.size(), 1u);
        // The call is one of a series of clips, so only the start of its name is compared.
        EXPECT_EQ(calls.front().rfind("TargetTerminated", 0), 0u);
        EXPECT_FALSE(ai.agent->isStopped());
    }
}

// The cabin at 4 is the nearest marker but belongs to an elevator, so the soldier must pass it
// over for the one at 8, and later for the one at 14 on the other side. The player, some 35 away,
// is beyond its reach.
TEST(SquadSoldier, PatrolsToTheNearestFreeMarkerButNeverIntoAnElevator) {
    Soldiers s;
    s.addPlayer({25, 0, 25});
    squad::NTFWayPoint& cabin = s.addMarker({0, 0, 4}, true);
    squad::NTFWayPoint& near = s.addMarker({8, 0, 0});
    squad::NTFWayPoint& far = s.addMarker({-14, 0, 0});
    NTFAI_improved& ai = s.addSoldier({0, 0, 0});
    s.bake();
    s.world.random().seed(3);
    s.wake(ai);
    s.world.runFor(1.1);
    EXPECT_EQ(ai.waypoint.get(), &near.gameObject());
    // A marker's stop flag is raised when a soldier has taken it, so the loop ends on the frame of
    // the arrival.
    for (int i = 0; i < 1000 && !near.stop; ++i) s.world.step(engine::World::kHeadlessStep);
    ASSERT_TRUE(near.stop);
    EXPECT_LE(engine::distance(ai.transform().position(), near.transform().position()), NTFAI_improved::kMarkerReached + 0.1f);
    // Arriving counts as the first look round.
    EXPECT_EQ(ai.rotatingTimes, 1);
    // It looks around for four ticks, then walks on to the next free marker.
    s.world.runFor(8.5);
    EXPECT_GE(ai.rotatingTimes, 4);
    for (int i = 0; i < 3000 && !far.stop; ++i) s.world.step(engine::World::kHeadlessStep);
    EXPECT_TRUE(far.stop);
    EXPECT_FALSE(cabin.stop);
    EXPECT_GT(engine::distance(ai.transform().position(), cabin.transform().position()), 2.0f);
}

TEST(SquadSoldier, OpensTheDoorsWithinEightWithItsSirenButNeverTheForestsDoor) {
    Soldiers s;
    s.addPlayer({25, 0, 25});
    const engine::TemplatePtr door = devices::fixture::doorTemplate();
    devices::DoorScript& near = devices::fixture::placeDoor(s.world, door, {0, 0, 7.9f}, 1);
    // At exactly 8 the door stays shut and at 7.9 it opens, so the limit itself is excluded.
    devices::DoorScript& atEight = devices::fixture::placeDoor(s.world, door, {8, 0, 0}, 2);
    devices::DoorScript& forest = devices::fixture::placeDoor(s.world, door, {-3, 0, 0}, 3);
    // Only 3 away, so it is this flag, not the distance, that keeps it closed.
    forest.zev860door = true;
    // Disabled beforehand to show that the soldier enables a door as well as opening it.
    near.setEnabled(false);
    NTFAI_improved& ai = s.addSoldier({0, 0, 0});
    s.bake();
    s.wake(ai);
    s.world.runFor(1.1);
    EXPECT_TRUE(near.enabled());
    EXPECT_TRUE(near.opened);
    EXPECT_EQ(near.siren, ai.siren);
    EXPECT_FALSE(atEight.opened);
    EXPECT_FALSE(forest.opened);
}

TEST(SquadSoldier, FreezesTheStatueItSeesWarnsAndBoxesItWithTheWholeSquad) {
    Soldiers s;
    s.addPlayer({25, 0, -25});
    s.addWall(-10, -30, 30);  // the player is out of everybody's sight
    creatures::ZEV173AI& statue = s.addStatue({0, 0, 9});
    NTFAI_improved& finder = s.addSoldier({0, 0, 0}, 0, "Finder");
    // Twenty to the side and turned the other way, so that the statue is the finder's alone to
    // discover.
    NTFAI_improved& mate = s.addSoldier({-20, 0, 0}, 180, "Mate");
    s.bake();
    // Enabled together and followed by a single frame, where wake() for each would start the mate
    // a frame later than the finder.
    finder.setEnabled(true);
    mate.setEnabled(true);
    s.world.runFrames(1);
    s.world.runFor(1.1);
    EXPECT_FALSE(statue.canMove);
    // The finder has claimed the statue and walks to it, while the mate is not the one on it.
    EXPECT_TRUE(finder.zev173OnMe);
    EXPECT_TRUE(finder.zev173Detected);
    EXPECT_EQ(finder.waypoint.get(), &statue.gameObject());
    EXPECT_FALSE(mate.zev173OnMe);
    // Boxing takes the walk and a random number of warnings, so the end is waited for step by
    // step, up to a cap.
    for (int i = 0; i < 10000 && !statue.captured; ++i) s.world.step(engine::World::kHeadlessStep);
    ASSERT_TRUE(statue.captured);
    EXPECT_EQ(statue.ntf.get(), &finder);
    // Warned as many times as it drew, 5 to 9.
    const std::size_t warnings = s.clipsStartedOn("FinderVoice").size();
    // Every clip on the finder's voice source by now is a warning, so its log can be counted
    // against the number drawn.
    EXPECT_EQ(warnings, static_cast<std::size_t>(finder.needTimes));
    EXPECT_GE(warnings, 5u);
    EXPECT_LE(warnings, 9u);
    // The capture reaches the whole squad: each soldier notes it, drops the detection and loses
    // its waypoint, whether it saw the statue or not.
    for (NTFAI_improved* soldier : {&finder, &mate}) {
        EXPECT_TRUE(soldier->zev173Captured);
        EXPECT_FALSE(soldier->zev173Detected);
        EXPECT_EQ(soldier->waypoint.get(), nullptr);
    }
    s.world.runFrames(1);
    EXPECT_EQ(s.heard(), (std::vector<std::string>{"Announc173Contain"}));
    // Countdowns still pending capture again, but the announcement comes once.
    s.world.runFor(20);
    EXPECT_EQ(s.heard().size(), 1u);
}

}  // namespace
}  // namespace squadtest
