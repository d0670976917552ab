// The stamina meter: drain while running, rest, exhaustion, the ceiling, the
// drug rate and the deadly boost.
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/graphic.hpp"
#include "player/health.hpp"
#include "player/motion_blur.hpp"
#include "player/stamina.hpp"
#include "player_scene.hpp"
#include "testkit/player/fake_player.hpp"

using playertest::PlayerScene;
using playertest::stepTo;

namespace {

// The player under the play screen's meters, with the meter's ticks counted from `t0`.
struct MeterScene : PlayerScene {
    MeterScene() : PlayerScene({0, 1, 0}, 0, [](engine::World& w) { playertest::addOverlay(w); }) {
        stamina = world.findObjectOfType<player::Stamina>();
        stamina->Player = &controller();
        // The meter started with the scene, one frame before the player: its ticks count from there.
        t0 = world.time().time - 20 * engine::World::kHeadlessStep;
    }
    int lit() const {
        int n = 0;
        for (const auto& segment : stamina->meters) n += segment->enabled();
        return n;
    }
    void toggleRun() {
        input->pressKey(engine::KeyCode::LeftShift);
        world.step(engine::World::kHeadlessStep);
        input->releaseKey(engine::KeyCode::LeftShift);
    }
    player::Stamina* stamina;
    double t0;
};

}  // namespace

TEST(Stamina, DrainsOneSegmentAQuarterSecondOnlyWhileRunningAndMoving) {
    struct Case {
        bool run, moving, infinite;
        int m;  // 2 s after the meter started
    };
    for (Case c : {Case{true, true, false, 19 - 8}, Case{true, false, false, 19}, Case{false, true, false, 19},
                   Case{true, true, true, 19}}) {
        MeterScene s;
        s.stamina->run = c.run;
        s.stamina->infinityStamina = c.infinite;
        if (c.moving) s.input->pressKey(engine::KeyCode::W);
        // From the 0.5 s tick on: the scene took 0.4 s to stand the player up.
        stepTo(s.world, s.t0 + 0.49);
        const int before = s.stamina->m;
        stepTo(s.world, s.t0 + 2.49);
        EXPECT_EQ(before - s.stamina->m, 19 - c.m) << c.run << c.moving << c.infinite;
        EXPECT_EQ(s.lit(), s.stamina->m + 1);
    }
}

TEST(Stamina, ARunnerRunsDryThenWalksAndRestRefillsASegmentEachHalfSecond) {
    MeterScene s;
    s.input->pressKey(engine::KeyCode::W);
    s.toggleRun();
    ASSERT_TRUE(s.stamina->run);
    EXPECT_TRUE(s.controller().canrun);
    // Twenty quarter-second ticks empty the meter, the next one exhausts.
    for (int i = 0; i < 400 && s.stamina->m >= 0; ++i) s.world.step(engine::World::kHeadlessStep);
    ASSERT_EQ(s.stamina->m, -1);
    EXPECT_TRUE(s.stamina->run);
    const double empty = s.world.time().time;
    stepTo(s.world, empty + 0.26);
    EXPECT_FALSE(s.stamina->run);
    EXPECT_EQ(s.stamina->m, player::Stamina::kExhausted);
    EXPECT_FALSE(s.controller().canrun);
    EXPECT_EQ(s.lit(), 0);
    // Segment 0 lights on the fifth rest tick; the run key does nothing before a second one.
    stepTo(s.world, empty + 0.26 + 2.0);
    EXPECT_EQ(s.lit(), 0);
    s.toggleRun();
    EXPECT_FALSE(s.stamina->run);
    stepTo(s.world, empty + 0.26 + 3.05);
    EXPECT_GE(s.lit(), 1);
    EXPECT_LE(s.lit(), 2);
}

TEST(Stamina, TheCeilingCapsTheMeterAndALiftedOneRefillsSlowly) {
    MeterScene s;
    s.stamina->ChangeMaxStamina(2);
    EXPECT_EQ(s.stamina->m, 2);
    EXPECT_EQ(s.lit(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.stamina->meters[static_cast<std::size_t>(i)]->enabled());
    s.world.runFor(2);
    EXPECT_EQ(s.stamina->m, 2);
    s.stamina->ChangeMaxStamina(19);
    EXPECT_EQ(s.lit(), 3);
    s.world.runFor(2.02);
    EXPECT_EQ(s.lit(), 7);
    // A ceiling of none leaves one segment, and the run key does nothing at it.
    s.stamina->ChangeMaxStamina(0);
    EXPECT_EQ(s.lit(), 1);
    s.toggleRun();
    EXPECT_FALSE(s.stamina->run);
    s.stamina->ChangeMaxStamina(-3);
    EXPECT_EQ(s.lit(), 0);
    EXPECT_EQ(s.stamina->m, -3);
}

TEST(Stamina, ADrugSlowsTheDrainForItsTimeThenTheRateComesBack) {
    MeterScene s;
    s.stamina->StaminaEffect = 0.5f;
    s.stamina->StaminaEffectTimer = 3;
    s.stamina->run = true;
    s.input->pressKey(engine::KeyCode::W);
    // The tick waiting at the change ends at its old time; later ones take half a second.
    stepTo(s.world, s.t0 + 0.76);
    const int before = s.stamina->m;
    stepTo(s.world, s.t0 + 2.76);
    EXPECT_EQ(before - s.stamina->m, 4);
    stepTo(s.world, s.t0 + 4.5);
    EXPECT_FLOAT_EQ(s.stamina->StaminaEffect, 1.0f);
    // A rate of nothing, or of no number, would stop or reverse the waits.
    engine::LogCapture log;
    s.stamina->StaminaEffect = 0;
    s.world.runFor(1);
    EXPECT_GT(s.stamina->StaminaEffect, 0.0f);
    s.stamina->StaminaEffect = std::numeric_limits<float>::quiet_NaN();
    s.world.runFor(1);
    EXPECT_FLOAT_EQ(s.stamina->StaminaEffect, 1.0f);
    EXPECT_EQ(log.lines(engine::LogLevel::Warning).size(), 1u);
}

TEST(Stamina, TheBoostKillsAMinuteLaterUnlessItIsCured) {
    for (bool cured : {false, true}) {
        MeterScene s;
        s.world.createObject("DieScreen").addComponent<testkit::FakeDieScreen>();
        auto& health = s.part<player::Health>();
        const double at = s.world.time().time;
        s.stamina->SuperMan(true);
        EXPECT_TRUE(s.stamina->superman);
        EXPECT_TRUE(health.noBlurChange);
        EXPECT_FLOAT_EQ(s.part<player::MotionBlur>().blurAmount, 0.5f);
        if (cured) s.stamina->SuperMan(false);
        stepTo(s.world, at + 59.9);
        EXPECT_FALSE(health.dead());
        stepTo(s.world, at + 60.1);
        EXPECT_EQ(health.dead(), !cured);
        if (!cured) EXPECT_EQ(health.deathMSG, player::Stamina::kBoostDeathText);
    }
}
