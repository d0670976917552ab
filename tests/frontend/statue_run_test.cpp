// The statue in a whole new game: it waits in the start corridor, stands
// still while the player watches it and kills a player who keeps the eyes shut.
#include <gtest/gtest.h>

#include "creatures/zev173_ai.hpp"
#include "facility_run.hpp"
#include "player/blink.hpp"
#include "player/health.hpp"

namespace {

using creatures::ZEV173AI;
using frontendtest::FacilityRun;

TEST(StatueInPlay, StandsStillWhileWatchedAndKillsAPlayerWhoKeepsTheEyesShut) {
    FacilityRun game;
    ASSERT_EQ(game.contentError, "");
    game.startUp();
    game.newGame("statue", "42");
    ASSERT_TRUE(game.screen()->WaitForPlayer);
    game.tap();
    engine::GameObject* player = game.player();
    ASSERT_NE(player, nullptr);
    auto* health = game.world.findObjectOfType<player::Health>();
    auto* blink = game.world.findObjectOfType<player::Blink>();
    auto* statue = game.world.findObjectOfType<ZEV173AI>();
    ASSERT_TRUE(health && blink && statue);
    game.world.runFor(1.0);  // past the blackout that starts play

    const engine::Vec3 at = statue->transform().position();
    const engine::Vec3 eye = player->transform().position();
    EXPECT_LT(engine::distance(at, eye), 10.0f) << "it waits in the start corridor";
    EXPECT_GT(engine::dot((at - eye).normalized(), player->transform().forward()), 0.8f) << "ahead of the player";
    game.world.runFor(3.0);
    EXPECT_TRUE(statue->seePlayer);
    EXPECT_TRUE(statue->seen());
    EXPECT_LT(engine::distance(statue->transform().position(), at), 1e-3f) << "watched, it never moves";
    EXPECT_FALSE(health->dead());

    blink->EnableBlackScreenForTime(10);
    for (int i = 0; i < 250 && !health->dead(); ++i) game.world.step(engine::World::kHeadlessStep);
    ASSERT_TRUE(health->dead()) << "the statue reached the player";
    EXPECT_EQ(health->deathMSG, ZEV173AI::kDeathAssumed);
    EXPECT_LE(engine::distance(statue->transform().position(), player->transform().position()), ZEV173AI::kKillReach);
}

}  // namespace
