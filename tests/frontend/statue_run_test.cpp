// The statue in a whole new game: it waits in the start corridor, stands
// still while the player watches it, even behind the black screens that start
// play, and closes in only while the player blinks.
#include <gtest/gtest.h>

#include "creatures/zev173_ai.hpp"
#include "facility_run.hpp"
#include "player/blink.hpp"
#include "player/health.hpp"

namespace {

using creatures::ZEV173AI;
using frontendtest::FacilityRun;

// A new game tapped into play and nothing more.
struct StartedGame {
    FacilityRun game;
    player::Health* health = nullptr;
    ZEV173AI* statue = nullptr;

    explicit StartedGame(const char* seed) {
        game.startUp();
        game.newGame("statue", seed);
        if (!game.screen() || !game.screen()->WaitForPlayer) return;
        game.tap();
        health = game.world.findObjectOfType<player::Health>();
        statue = game.world.findObjectOfType<ZEV173AI>();
    }
    void step() { game.world.step(engine::World::kHeadlessStep); }
};

TEST(StatueInPlay, APlayerWhoStandsStillLivesAndTheWatchedStatueNeverMoves) {
    struct Case {
        const char* seed;
        float frameSeconds;
        double seconds;
    };
    // The last as on a heavily loaded machine, three frames a second.
    const Case cases[] = {{"42", engine::World::kHeadlessStep, 60}, {"7", engine::World::kHeadlessStep, 60}, {"42", 1 / 3.0f, 30}};
    for (const Case& c : cases) {
        StartedGame s(c.seed);
        ASSERT_EQ(s.game.contentError, "");
        ASSERT_TRUE(s.health && s.statue) << c.seed;
        const FacilityRun::StandingStill still = s.game.standStill(c.seconds, c.frameSeconds);
        EXPECT_FALSE(still.died) << c.seed << " " << c.frameSeconds << ": " << still.deathMSG;
        EXPECT_LT(still.slideWhileWatched, 1e-4f) << c.seed << " " << c.frameSeconds << ": it moved while seen";
        EXPECT_GT(still.watchedFrames, c.seconds / c.frameSeconds * 0.9) << c.seed << ": in view but for the blinks";
    }
}

TEST(StatueInPlay, ClosesInOnAPlayerWhoKeepsBlinkingAndKills) {
    StartedGame s("42");
    ASSERT_TRUE(s.health && s.statue);
    engine::GameObject* player = s.game.player();
    s.game.world.runFor(1.0);  // past the black screen that starts play

    const engine::Vec3 at = s.statue->transform().position();
    const engine::Vec3 eye = player->transform().position();
    EXPECT_LT(engine::distance(at, eye), 10.0f) << "it waits in the start corridor";
    EXPECT_GT(engine::dot((at - eye).normalized(), player->transform().forward()), 0.8f) << "ahead of the player";
    s.game.world.runFor(3.0);
    EXPECT_TRUE(s.statue->seePlayer);
    EXPECT_TRUE(s.statue->seen());
    EXPECT_LT(engine::distance(s.statue->transform().position(), at), 1e-3f) << "watched, it never moves";
    EXPECT_FALSE(s.health->dead());

    for (int blinks = 0; blinks < 20 && !s.health->dead(); ++blinks) {
        s.game.input->pressKey(engine::KeyCode::Space);
        s.step();
        s.game.input->releaseKey(engine::KeyCode::Space);
        for (int i = 0; i < 20 && !s.health->dead(); ++i) s.step();
    }
    ASSERT_TRUE(s.health->dead()) << "the statue reached the player";
    EXPECT_EQ(s.health->deathMSG, ZEV173AI::kDeathAssumed);
    EXPECT_LE(engine::distance(s.statue->transform().position(), player->transform().position()), ZEV173AI::kKillReach);
}

}  // namespace
