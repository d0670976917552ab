// The statue in a whole new game: it waits in the start corridor, stands
// still while the player watches it and kills a player who keeps the eyes shut.
#include <gtest/gtest.h>

#include "creatures/zev173_ai.hpp"
#include "facility_run.hpp"
#include "testkit/player/fake_player.hpp"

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
    // The player's condition is the player subsystem's; its test-kit stand-ins take the blows.
    auto& health = player->addComponent<testkit::FakeHealth>();
    auto& blink = player->addComponent<testkit::FakeBlink>();

    auto* statue = game.world.findObjectOfType<ZEV173AI>();
    ASSERT_NE(statue, nullptr);
    const engine::Vec3 at = statue->transform().position();
    const engine::Vec3 eye = player->transform().position();
    EXPECT_LT(engine::distance(at, eye), 10.0f) << "it waits in the start corridor";
    EXPECT_GT(engine::dot((at - eye).normalized(), player->transform().forward()), 0.8f) << "ahead of the player";

    game.world.runFor(3.0);
    EXPECT_TRUE(statue->seePlayer);
    EXPECT_TRUE(statue->seen());
    EXPECT_LT(engine::distance(statue->transform().position(), at), 0.01f) << "watched, it never moves";
    EXPECT_TRUE(health.bloodlessHits.empty());

    blink.blscreentime = true;
    for (int i = 0; i < 150 && health.bloodlessHits.empty(); ++i) game.world.step(engine::World::kHeadlessStep);
    ASSERT_FALSE(health.bloodlessHits.empty()) << "the statue reached the player";
    EXPECT_EQ(health.bloodlessHits[0], std::make_pair(ZEV173AI::kKillAmount, std::string(ZEV173AI::kDeathAssumed)));
    EXPECT_LE(engine::distance(statue->transform().position(), player->transform().position()), ZEV173AI::kKillReach);
}

}  // namespace
