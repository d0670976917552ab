// The camera shake: requests that add up and die away, and the held mode.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "player/screen_shake.hpp"
#include "player_scene.hpp"

using playertest::PlayerScene;

namespace {

// How far a node is turned from its rest, in degrees.
float turned(const engine::Transform& t) { return engine::angleBetween(t.localRotation(), engine::Quat::identity()); }

}  // namespace

// Each step of 0.02 s takes two percent off the level, and it sets the amount from the fraction
// that was left before that. The amount therefore trails the level by one step: right after the
// request they are 10 and 0.98, and 50 frames later 10 * 0.98^50 and 0.98^51.
TEST(ScreenShake, ARequestDecaysFrameByFrameAndEndsAtRest) {
    PlayerScene s;
    auto& shake = s.part<player::ScreenShake>();
    shake.ShakeCamera(10, 1);
    // The first step runs inside the request.
    EXPECT_TRUE(shake.isRunning);
    EXPECT_FLOAT_EQ(shake.shakeAmount, 10);
    EXPECT_NEAR(shake.shakeDuration, 0.98f, 1e-5f);
    float biggest = 0;
    int frames = 0;
    // The cap of 1000 frames turns a shake that never ends into a failed duration check instead of
    // a hang; a normal one takes about 230.
    while (shake.isRunning && frames < 1000) {
        s.world.step(engine::World::kHeadlessStep);
        ++frames;
        const engine::Vec3 e = shake.transform().localEulerAngles();
        // Euler angles may come back near 360 instead of 0, so the remainder folds 359.9999 to
        // -0.0001 before the comparison.
        EXPECT_NEAR(std::remainder(e.z, 360.0f), 0.0f, 1e-3f);  // no roll
        biggest = std::max(biggest, turned(shake.transform()));
        if (frames == 50) {
            EXPECT_NEAR(shake.shakeDuration, std::pow(0.98f, 51), 1e-4f);
            EXPECT_NEAR(shake.shakeAmount, 10 * std::pow(0.98f, 50), 1e-3f);
        }
    }
    // A level of 1 lasts about ln(100) seconds.
    EXPECT_NEAR(frames * engine::World::kHeadlessStep, std::log(100.0f), 0.05f);
    EXPECT_GT(biggest, 1.0f);
    // Two axes turned by up to 10 degrees each combine to at most about 14.1 degrees.
    EXPECT_LT(biggest, 10 * std::sqrt(2.0f));
    EXPECT_EQ(shake.transform().localRotation(), engine::Quat::identity());
    EXPECT_GT(shake.shakeDuration, 0.0f);  // leftovers stay for the next request
}

TEST(ScreenShake, ASecondRequestAddsToWhatIsLeftAndStartsTheFractionAgain) {
    PlayerScene s;
    auto& shake = s.part<player::ScreenShake>();
    shake.ShakeCamera(3, 4);
    s.world.runFor(1.0);
    const float amount = shake.shakeAmount, level = shake.shakeDuration;
    shake.ShakeCamera(5, 6);
    EXPECT_FLOAT_EQ(shake.startAmount, amount + 5);
    EXPECT_FLOAT_EQ(shake.startDuration, level + 6);
    s.world.step(engine::World::kHeadlessStep);
    // A step reads the fraction before it lowers the level. Still finding 1 here shows that a
    // request made during a shake takes no step of its own, or this would be about 0.98.
    EXPECT_NEAR(shake.remainingFraction, 1.0f, 1e-5f);
}

TEST(ScreenShake, ARequestWithNothingLeftEndsAtOnceAndKeepsItsAmountForTheNext) {
    PlayerScene s;
    auto& shake = s.part<player::ScreenShake>();
    // The tilt is there so that the return to rest can be seen even though the shake ends without
    // a step.
    shake.transform().setLocalEulerAngles({5, 5, 0});
    shake.ShakeCamera(1, 0);
    EXPECT_FALSE(shake.isRunning);
    EXPECT_EQ(shake.transform().localRotation(), engine::Quat::identity());
    EXPECT_FLOAT_EQ(shake.shakeAmount, 1);
    // A request of no number adds nothing.
    engine::LogCapture log;
    shake.ShakeCamera(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(shake.shakeAmount, 1);
    EXPECT_EQ(log.lines(engine::LogLevel::Warning).size(), 1u);
}

TEST(ScreenShake, PausedTheLevelHoldsAndOnlyAnUnsmoothedShakeStillJumps) {
    for (bool smooth : {false, true}) {
        PlayerScene s;
        auto& shake = s.part<player::ScreenShake>();
        shake.smooth = smooth;
        shake.ShakeCamera(5, 2);
        s.world.runFrames(5);
        s.world.setTimeScale(0);
        const float level = shake.shakeDuration;
        const engine::Quat before = shake.transform().localRotation();
        s.world.runFrames(5);
        EXPECT_FLOAT_EQ(shake.shakeDuration, level);
        // Paused, a frame lasts no time: the smoothed turn moves by nothing, while the unsmoothed
        // one still takes a fresh angle every frame.
        EXPECT_EQ(shake.transform().localRotation() == before, smooth) << smooth;
    }
}

TEST(ScreenShake, TheHeldModeShakesWithoutEndUntilReleasedAndThenStaysPut) {
    PlayerScene s;
    auto& shake = s.part<player::ScreenShake>();
    shake.shakeWithOutTime = true;
    shake.shakeAmount = 4;
    s.world.runFor(2);
    EXPECT_FLOAT_EQ(shake.shakeAmount, 4);
    const float now = turned(shake.transform());
    EXPECT_GT(now, 0.1f);
    EXPECT_LT(now, 4 * std::sqrt(2.0f));
    // Unlike a request that runs out, releasing the held mode does not turn the node back to rest.
    shake.shakeWithOutTime = false;
    const engine::Quat held = shake.transform().localRotation();
    s.world.runFrames(10);
    EXPECT_EQ(shake.transform().localRotation(), held);
}
