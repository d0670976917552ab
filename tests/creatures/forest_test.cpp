// The forest creature: the head start of each activation, the chase, the
// strike within 5 and the kill by its attack clip's event.
#include <gtest/gtest.h>

#include <algorithm>

#include "creature_scene.hpp"
#include "creatures/clip_poses.hpp"

namespace creaturetest {
namespace {

using creatures::ZEV860AI;

// The spawn point and the creature are both at the origin, so a distance from the origin tells how
// far the creature has left its place.
struct Forest : Scene {
    explicit Forest(float playerAway) : Scene(40, 40) {
        bake();
        addPlayer({0, 0, -playerAway});
        spawn = &world.createObject("ZEV860Spawn");
        spawn->transform().setPosition({0, 0, 0});
        creature = &add<ZEV860AI>(forestTemplate(), {0, 0, 0});
        // Linked before the first frames run, so the creature has its spawn point from the start.
        creature->spawnpoint = spawn;
        world.runFrames(2);
    }
    int chases() {
        // The cry is looked for at the player's object and not at the creature. Any clip beginning
        // with Chase counts.
        auto heard = clipsStartedOn("FPSController");
        return static_cast<int>(std::count_if(heard.begin(), heard.end(), [](const std::string& c) { return c.starts_with("Chase"); }));
    }
    engine::GameObject* spawn = nullptr;
    ZEV860AI* creature = nullptr;
};

TEST(ForestCreature, ItWaitsThirtyFiveSecondsThenCriesOnceAndHuntsThePlayer) {
    // 25 is far outside the strike reach of 5, so nothing but the timer can set the creature
    // going.
    Forest s(25);
    const Vec3 start = s.creature->transform().position();
    s.world.runFor(ZEV860AI::kHeadStart - 0.5);
    EXPECT_FALSE(s.creature->running);
    EXPECT_EQ(s.chases(), 0);
    EXPECT_LT(flat(s.creature->transform().position(), start), 0.01f) << "it keeps to its spawn point";
    // The two runs bracket the limit of 35: nothing has happened at 34.5 seconds, and the chase is
    // on at 35.5.
    s.world.runFor(1.0);
    EXPECT_TRUE(s.creature->running);
    EXPECT_EQ(s.chases(), 1);
    s.world.runFor(1.5);
    // About two seconds into the chase the gap has to have shrunk from 25 to under 20.
    EXPECT_LT(flat(s.creature->transform().position(), s.player.object->transform().position()), 20)
        << "it runs at the player";
    EXPECT_TRUE(creatures::holdsClip(*s.creature->anim, "run"));
    s.world.runFor(3);
    EXPECT_EQ(s.chases(), 1) << "the cry comes once an activation";
    EXPECT_TRUE(creatures::holdsClip(*s.creature->anim, "attack")) << "caught up within 5";
    // The attack clip is already held, but holding it deals no damage. The hit comes from Attack,
    // which another test calls directly.
    EXPECT_TRUE(s.player.health->hits.empty()) << "only the clip's event kills";
}

TEST(ForestCreature, WithinFiveItStrikesEvenDuringTheHeadStartAndKeepsStrikingUntilItRuns) {
    Forest s(4);
    s.world.runFrames(2);
    EXPECT_TRUE(creatures::holdsClip(*s.creature->anim, "attack"));
    EXPECT_FALSE(s.creature->running);
    // At 12 the player is out of strike reach, yet the attack clip stays because running is what
    // replaces it, and running must wait for the timer.
    s.player.object->transform().setPosition({0, 0.95f, -12});
    s.world.runFor(1);
    EXPECT_TRUE(creatures::holdsClip(*s.creature->anim, "attack")) << "no chase before the head start ends";
    EXPECT_LT(flat(s.creature->transform().position(), {0, 0, 0}), 0.01f);
    // One second of the head start was already used, so this run ends about a second into the
    // chase, before the creature has closed the 12 again.
    s.world.runFor(ZEV860AI::kHeadStart);
    EXPECT_TRUE(creatures::holdsClip(*s.creature->anim, "run")) << "out of reach it runs again";
}

TEST(ForestCreature, ItsAttackKillsALivingPlayerOnlyAndAlwaysSlashes) {
    // 99.9 and 100 stand on either side of death: anything below 100 is alive and is killed, while
    // at 100 the slash sounds without a hit.
    for (float bloodloss : {0.0f, 99.9f, 100.0f}) {
        Forest s(3);
        s.player.health->Bloodloss = bloodloss;
        s.creature->Attack();
        s.world.runFrames(1);
        const auto heard = s.clipsStartedOn("FPSController");
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_TRUE(heard[0].starts_with("Slash"));
        if (bloodloss < 100) {
            ASSERT_EQ(s.player.health->hits.size(), 1u) << bloodloss;
            EXPECT_FLOAT_EQ(s.player.health->hits[0].first, ZEV860AI::kKillAmount);
            EXPECT_EQ(s.player.health->hits[0].second, "") << "its death carries no text";
        } else {
            EXPECT_TRUE(s.player.health->hits.empty()) << "a dead player is not killed again";
        }
    }
}

TEST(ForestCreature, EachActivationStartsTheHeadStartAnewAtTheSpawnPoint) {
    Forest s(25);
    s.world.runFor(ZEV860AI::kHeadStart + 3);
    ASSERT_TRUE(s.creature->running);
    // The creature must first be clearly away from its spawn point, or its return there would
    // prove nothing.
    ASSERT_GT(flat(s.creature->transform().position(), {0, 0, 0}), 3);
    // Off and on again with no frame between them still counts as a new activation.
    s.creature->gameObject().setActive(false);
    s.creature->gameObject().setActive(true);
    s.world.runFrames(2);
    EXPECT_FALSE(s.creature->running);
    // The timer counts down from the full head start, and the two frames may have used less than
    // 0.1 of it.
    EXPECT_GT(s.creature->timer, ZEV860AI::kHeadStart - 0.1f);
    EXPECT_LT(flat(s.creature->transform().position(), {0, 0, 0}), 0.01f);
    EXPECT_FALSE(s.creature->agent->hasPath()) << "no destination until the head start ends";
    // Five seconds later it still has not moved, so the chase from before the switch has not been
    // taken up again.
    s.world.runFor(5);
    EXPECT_LT(flat(s.creature->transform().position(), {0, 0, 0}), 0.01f);
}

}  // namespace
}  // namespace creaturetest
