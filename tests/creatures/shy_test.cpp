// The shy creature: calm until its face is seen, its 29 s panic, the endless
// chase through doors with the kill, and a loaded game's two flags.
#include <gtest/gtest.h>

#include <algorithm>

#include "creature_scene.hpp"
#include "devices/door_registry.hpp"
#include "testkit/devices/door_fixture.hpp"
#include "testkit/squad/fake_squad.hpp"

namespace creaturetest {
namespace {

using creatures::ZEV096AI;

// Matches whole names, so a test can tell a sound that came once from one that came again. The
// list covers the scene since its start, which is why a count of 1 taken late in a test also rules
// out a repeat in between.
int count(const std::vector<std::string>& clips, const std::string& name) {
    return static_cast<int>(std::count(clips.begin(), clips.end(), name));
}

// The player `away` units from the creature along -z, looking at it unless told to turn.
struct Meeting : Scene {
    // A yaw of 0 looks along +z, straight at the creature; 180 turns the player's back, which the
    // tests use to keep a sighting from interfering.
    explicit Meeting(float away = 10, float yaw = 0) {
        // Baked before the creature is added, so that its agent finds a navigation mesh to stand
        // on.
        bake();
        addPlayer({0, 0, 0}, yaw);
        shy = &addShy({0, 0, away});
        world.runFrames(2);
    }
    ZEV096AI* shy = nullptr;
};

TEST(ShyCreature, ASeenFaceTriggersItAndTwentyNineSecondsLaterItRuns) {
    Meeting s;
    // The step limit makes a creature that is never triggered fail the assertion below instead of
    // looping for ever.
    for (int i = 0; i < 100 && !s.shy->angeredBool; ++i) s.world.step(engine::World::kHeadlessStep);
    ASSERT_TRUE(s.shy->angeredBool);
    // Read right after the step that set the flag, so it is late by one step at most. The delay to
    // the run is measured from here.
    const double triggeredAt = s.world.time().time;
    EXPECT_FALSE(s.shy->runBool);
    EXPECT_EQ(count(s.clipsStartedOn("FPSController"), "Triggered"), 1);
    EXPECT_EQ(s.shy->main->clip()->name, "096Angered");
    s.world.runFor(3.1);
    EXPECT_EQ(leading(*s.shy->animation, kShyClips), "panic");

    while (s.world.time().time < triggeredAt + ZEV096AI::kRunDelay - 0.05) s.world.step(engine::World::kHeadlessStep);
    EXPECT_FALSE(s.shy->runBool) << "still crying";
    // The loop above stopped about 0.05 s short of kRunDelay; 0.1 s more carries the clock past
    // it, which pins the change to a narrow window.
    s.world.runFor(0.1);
    ASSERT_TRUE(s.shy->runBool);
    EXPECT_EQ(s.shy->main->clip()->name, "Scream");
    EXPECT_EQ(s.shy->chaseSource->clip()->name, "096Chase");
    EXPECT_TRUE(s.shy->chaseSource->loop());
    s.world.runFor(0.6);
    EXPECT_FLOAT_EQ(s.shy->agent->speed(), ZEV096AI::kChaseSpeed);
    EXPECT_EQ(count(s.clipsStartedOn("FPSController"), "Triggered"), 1) << "a trigger comes once";
}

// Fifteen is exclusive. Each refused case spoils one condition: the distance, the direction of the
// look or the clear line. A black screen does not count as looking away, so the last case still
// triggers.
TEST(ShyCreature, OnlyAFaceOnScreenAtTheEndOfAClearLineWithinFifteenTriggersIt) {
    struct Case {
        const char* what;
        float away;
        float yaw;
        bool wall;
        bool eyesShut;
        bool triggers;
    };
    const Case cases[] = {
        {"face to face at 10", 10, 0, false, false, true},
        {"at 14.9", 14.9f, 0, false, false, true},
        {"at 15", 15, 0, false, false, false},
        {"looking away", 10, 180, false, false, false},
        {"through a wall", 10, 0, true, false, false},
        {"face to face behind a black screen", 10, 0, false, true, true},
    };
    for (const Case& c : cases) {
        Scene s;
        // The wall must stand before the bake. At z 5 it cuts the line from the player at 0 to the
        // creature at 10 halfway.
        if (c.wall) s.addWall(5, -10, 10);
        s.bake();
        s.addPlayer({0, 0, 0}, c.yaw);
        s.player.blink->blscreentime = c.eyesShut;
        ZEV096AI& shy = s.addShy({0, 0, c.away});
        // Where it stands the flat distance to the player's middle is the case's.
        s.world.runFrames(2);
        s.player.object->transform().setPosition(shy.transform().position() - Vec3{0, 0, c.away});
        // Long enough for the trigger to come, so that a flag still false means refusal and not a
        // test that ended too early.
        s.world.runFor(2.0);
        EXPECT_EQ(shy.angeredBool, c.triggers) << c.what;
    }
}

// The player has its back turned, so the creature stays calm while the achievement is still
// granted. At 14.9 it is earned, at 15 it is not.
TEST(ShyCreature, ThePlayerNearByEarnsTheAchievementOnceSeenOrNot) {
    for (float away : {14.9f, 15.0f}) {
        Meeting s(away, 180);
        s.shy->agent->setEnabled(false);  // held where it stands
        s.player.object->transform().setPosition(s.shy->transform().position() - Vec3{0, 0, away});
        s.world.runFor(5.0);
        EXPECT_FALSE(s.shy->angeredBool);
        // Comparing the whole list also catches a second grant during the five seconds, as well as
        // a grant under another name.
        const std::vector<std::string> expected = away < ZEV096AI::kSeeReach ? std::vector<std::string>{"096"} : std::vector<std::string>{};
        EXPECT_EQ(s.achievements->granted, expected) << away;
    }
}

// The reach of four is exclusive: the door at 3.9 opens and the one at exactly 4 stays shut. The
// forest door at 3 is near enough, so its zev860door flag alone keeps it closed.
TEST(ShyCreature, TheChaseForcesClosedDoorsNearItButNotForestDoors) {
    Meeting s(10, 180);
    auto templ = devices::fixture::doorTemplate();
    const Vec3 at = s.shy->transform().position();
    devices::DoorScript& near = devices::fixture::placeDoor(s.world, templ, at + Vec3{3.9f, 0, 0}, 1);
    devices::DoorScript& far = devices::fixture::placeDoor(s.world, templ, at + Vec3{-4, 0, 0}, 2);
    devices::DoorScript& forest = devices::fixture::placeDoor(s.world, templ, at + Vec3{0, 0, 3}, 3);
    forest.zev860door = true;
    // Goes straight to the chase, without a sighting or the 29 s of panic.
    s.shy->ChangeState(false, true);
    // A single tick with no frame before it, so the creature has not moved and the door distances
    // are still exact.
    s.shy->AiTick();
    EXPECT_TRUE(near.opened);
    EXPECT_FALSE(far.opened);
    EXPECT_FALSE(forest.opened);
}

// Four is exclusive. The god mode case stands at 1, well within reach, so that the flag alone can
// be what spares the player.
TEST(ShyCreature, ItKillsWithinFourUnitsOnceAndSparesGodMode) {
    struct Case {
        float distance;
        bool godmode;
        bool kills;
    };
    for (Case c : {Case{3.9f, false, true}, Case{4.0f, false, false}, Case{1.0f, true, false}}) {
        Meeting s(10, 180);
        s.shy->ChangeState(false, true);
        s.player.health->godmode = c.godmode;
        const Vec3 at = s.shy->transform().position();
        s.player.object->transform().setPosition(at + Vec3{0, 0, -c.distance});
        s.shy->AiTick();
        // A reference, so the size read after the second tick below shows whether another hit was
        // added.
        const auto& hits = s.player.health->hits;
        ASSERT_EQ(hits.size(), c.kills ? 1u : 0u) << c.distance;
        if (!c.kills) continue;
        EXPECT_EQ(hits[0], std::make_pair(ZEV096AI::kKillAmount, std::string(ZEV096AI::kDeathText)));
        s.world.runFrames(1);
        EXPECT_EQ(count(s.clipsStartedOn("FPSController"), "Damage5"), 1);
        // A Bloodloss of 100 is what counts as dead. God mode is off in this case, so nothing else
        // the test sets would hold the second tick back.
        s.player.health->Bloodloss = 100;
        s.shy->AiTick();
        EXPECT_EQ(hits.size(), 1u) << "the dead are not killed again";
    }
}

// When both flags are given the chase wins: angered and running together come out as running
// alone. A restored panic plays its sting once more, a restored chase plays none. The result is
// the same whether the flags arrive before or after the creature has started.
TEST(ShyCreature, ALoadedGameGivesBackItsPanicOrItsChase) {
    struct Case {
        bool angered, running;
        bool early;  // given before the creature started
        bool angeredAfter, runningAfter;
        int stings;
    };
    for (Case c : {Case{false, false, false, false, false, 0}, Case{true, false, false, true, false, 1},
                   Case{true, true, false, false, true, 0}, Case{false, true, false, false, true, 0},
                   Case{true, false, true, true, false, 1}, Case{false, true, true, false, true, 0}}) {
        Scene s;
        s.bake();
        s.addPlayer({0, 0, 0}, 180);
        // Forty away with the player's back turned, so no sighting can change the flags that were
        // given.
        ZEV096AI& shy = s.addShy({0, 0, 40});
        // Before any frame has run, so the creature's own start must not wipe what the loaded game
        // gave it.
        if (c.early) shy.ChangeState(c.angered, c.running);
        s.world.runFrames(2);
        if (!c.early) shy.ChangeState(c.angered, c.running);
        s.world.runFrames(2);
        // Names the case by its three inputs: 110 is both flags given after the start.
        const std::string what = std::to_string(c.angered) + std::to_string(c.running) + std::to_string(c.early);
        EXPECT_EQ(shy.angeredBool, c.angeredAfter) << what;
        EXPECT_EQ(shy.runBool, c.runningAfter) << what;
        EXPECT_EQ(count(s.clipsStartedOn("FPSController"), "Triggered"), c.stings) << what;
        // Running is tested first, as the chase outranks the panic; with neither flag the calm
        // clip is still on the source.
        const char* onMain = c.runningAfter ? "Scream" : c.angeredAfter ? "096Angered" : "096.ogg";
        EXPECT_EQ(shy.main->clip()->name, onMain) << what;
    }
}

// The jump needs the player far off, past 99 and by 101, and a suitable marker. In the first case
// the markers at 21 and 51 are there to be passed over in favour of the one at 30.
TEST(ShyCreature, FarFromThePlayerARestingDrawTakesItToAMarkerNearThePlayer) {
    // A seed whose first draw from 0..14 is the resting one.
    std::uint64_t seed = 0;
    while (engine::Random(seed).range(0, 15) != 5) ++seed;
    struct Case {
        const char* what;
        float away;
        std::vector<Vec3> markers;  // from the player
        bool jumps;                 // to the first marker
    };
    const Case cases[] = {
        {"101 away", 101, {{30, 0, 0}, {21, 0, 0}, {51, 0, 0}}, true},
        {"99 away", 99, {{30, 0, 0}}, false},
        {"only a marker too high above", 101, {{30, 10.5f, 0}}, false},
    };
    for (const Case& c : cases) {
        // The ledge is centred at x -20, the player's -50 plus the marker's 30, and its top is at
        // 10.25 + 0.25 = 10.5, the marker's height. A refusal therefore comes from the height and
        // not from a lack of ground.
        Scene s(60, 10);
        // A ledge high above where the marker stands, so that a jump up there would land.
        s.addBox("Ledge", {-20, 10.25f, 0}, {4, 0.5f, 4});
        s.bake();
        s.addPlayer({-50, 0, 0}, 180);
        ZEV096AI& shy = s.addShy({-50 + c.away, 0, 0});
        s.world.runFrames(2);
        const Vec3 at = shy.transform().position();
        // The player's middle at the creature's height, so that distances lie flat.
        s.player.object->transform().setPosition({at.x - c.away, at.y, 0});
        for (Vec3 m : c.markers)
            s.world.createObject("Marker").addComponent<FakeWayPoint>().transform().setPosition(s.player.object->transform().position() + m);
        // Seeded last, because the frames above may have used up draws; the tick then begins with
        // the 5 searched for above.
        s.world.random().seed(seed);
        shy.AiTick();
        // With the creature at x 51 and the player 101 away at -50, a jump to the marker at 30
        // ends at -20; without a jump x stays as it was.
        const float expectedX = c.jumps ? at.x - c.away + c.markers[0].x : at.x;
        EXPECT_NEAR(shy.transform().position().x, expectedX, 0.05f) << c.what;
        // The resting draw leaves the speed at zero whether or not it led to a jump.
        EXPECT_FLOAT_EQ(shy.agent->speed(), 0) << c.what;
    }
}

}  // namespace
}  // namespace creaturetest
