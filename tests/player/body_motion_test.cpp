// The camera body's motion: the walking bob and roll, the steps on the roll,
// the speeds from blood loss and the boost, and the death tilt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "player/anim_test.hpp"
#include "player/foot_steps.hpp"
#include "player/health.hpp"
#include "player/stamina.hpp"
#include "player/walk.hpp"
#include "player_scene.hpp"

using playertest::PlayerScene;

namespace {

// The ends start inverted, far above and far below the values measured here, so the first value
// added sets both.
struct Swing {
    float low = 1e9f, high = -1e9f;
    void add(float v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

// An angle read back in the range 0 to 360 shows a lean of -1.5 degrees as 358.5. The remainder
// turns it into -1.5 again, so a swing about zero has a small low and a small high.
float roll(const player::AnimTest& body) { return std::remainder(body.transform().localEulerAngles().z, 360.0f); }

}  // namespace

TEST(BodyMotion, WalkingBobsAndRollsTheViewAndTakesAStepAtEachPeakOfTheRoll) {
    struct Case {
        float amplitude, frequency, addAngle;
        float bob, roll;  // the swings' half heights
        int steps;        // in 4 s
    };
    // The frequency acts as a period in seconds: 4 s hold 5 steps at 0.8 and 8 at 0.5. In the
    // third case the extra 3 degrees widen the roll on both sides, from 1.47 to 3.24, and leave
    // the bob alone, so addAngle swings with the walk and is no constant lean.
    for (Case c : {Case{0.0025f, 0.8f, 0, 0.098f, 1.47f, 5}, Case{0.0015f, 0.5f, 0, 0.094f, 1.41f, 8},
                   Case{0.0025f, 0.8f, 3, 0.098f, 3.24f, 5}}) {
        PlayerScene s;
        auto& body = s.part<player::AnimTest>();
        // The rhythm and the extra roll are the case's, not the walk reader's or the health's.
        s.part<player::Walk>().setEnabled(false);
        s.part<player::Health>().cancelInvoke();
        auto& steps = s.part<player::FootSteps>();
        steps.defaultStep.clear();
        body.walk = true;
        body.amplitude = c.amplitude;
        body.frequency = c.frequency;
        body.addAngle = c.addAngle;
        Swing height, side;
        int taken = 0;
        bool wasLatched = body.stepLatched;
        for (int i = 0; i < 200; ++i) {
            s.world.step(engine::World::kHeadlessStep);
            height.add(body.transform().localPosition().y);
            side.add(roll(body));
            // Only the change from unlatched to latched counts as a step. The latch can stay set
            // over several frames, and counting those would take one step for many.
            if (body.stepLatched && !wasLatched) ++taken;
            wasLatched = body.stepLatched;
        }
        EXPECT_NEAR(height.high, c.bob, 0.004f) << c.frequency;
        EXPECT_NEAR(-height.low, c.bob, 0.004f) << c.frequency;
        EXPECT_NEAR(side.high, c.roll, 0.02f) << c.frequency << " " << c.addAngle;
        EXPECT_NEAR(-side.low, c.roll, 0.02f) << c.frequency << " " << c.addAngle;
        EXPECT_NEAR(taken, c.steps, 1) << c.frequency;
    }
}

TEST(BodyMotion, TheSpeedsFollowBloodLossWithALimpAndTheBoost) {
    struct Case {
        float bloodloss;
        bool boost;
        float walkLow, walkHigh;
    };
    // Equal bounds mean a steady speed. Blood loss makes the walk speed swing, and more of it
    // mainly lowers the slow end: 1.61 at 25 but 0.23 at 60. The last case has the same loss of 60
    // with the boost, which wins and holds 6.
    for (Case c : {Case{0, false, 3, 3}, Case{25, false, 1.61f, 3.09f}, Case{60, false, 0.23f, 3.17f},
                   Case{60, true, 6, 6}}) {
        PlayerScene s({0, 1, 0}, 0, [&](engine::World& w) { w.createObject("Overlay").addComponent<player::Stamina>().superman = c.boost; });
        auto& health = s.part<player::Health>();
        health.godmode = true;
        health.Bloodloss = c.bloodloss;
        s.part<player::AnimTest>().fakeWalk = true;
        Swing walk;
        for (int i = 0; i < 200; ++i) {
            s.world.step(engine::World::kHeadlessStep);
            walk.add(s.controller().m_WalkSpeed);
            // The run speed is compared within the same frame because the limp moves both speeds
            // together. The ratio is 7/3 when healthy, 2.3 with blood loss and 14/6 with the
            // boost.
            EXPECT_NEAR(s.controller().m_RunSpeed, s.controller().m_WalkSpeed * (c.boost ? 14.0f / 6 : c.bloodloss > 0 ? 2.3f : 7.0f / 3), 1e-3f);
        }
        EXPECT_NEAR(walk.low, c.walkLow, 0.03f) << c.bloodloss << c.boost;
        EXPECT_NEAR(walk.high, c.walkHigh, 0.03f) << c.bloodloss << c.boost;
    }
}

TEST(BodyMotion, StandingStillKeepsTheLastPoseAndSpeeds) {
    PlayerScene s;
    auto& body = s.part<player::AnimTest>();
    s.input->pressKey(engine::KeyCode::W);
    s.world.runFor(0.37);
    s.input->releaseKey(engine::KeyCode::W);
    // The axis eases out over a third of a second.
    s.world.runFor(0.4);
    const engine::Vec3 at = body.transform().localPosition();
    const float side = roll(body);
    // A healthy walk would write 3 here, so 1.5 can only last the coming second if nothing writes
    // the speeds while the player stands.
    s.controller().m_WalkSpeed = 1.5f;
    s.world.runFor(1);
    EXPECT_EQ(body.transform().localPosition(), at);
    EXPECT_EQ(roll(body), side);
    EXPECT_EQ(s.controller().m_WalkSpeed, 1.5f);
}

TEST(BodyMotion, DeathTipsTheViewBackAndDownUntilAChangedRotationEndsIt) {
    PlayerScene s;
    auto& body = s.part<player::AnimTest>();
    body.walk = true;
    body.Death();
    s.world.runFrames(5);
    // Five frames of 0.02 s at 250 degrees a second make 25 degrees.
    EXPECT_NEAR(body.deathAngle, 250 * 5 * engine::World::kHeadlessStep, 1e-3f);
    EXPECT_EQ(body.transform().localPosition(), (engine::Vec3{0, -1, 0}));
    EXPECT_NEAR(std::remainder(body.transform().localEulerAngles().x, 360.0f), -body.deathAngle, 1e-2f);
    s.world.runFor(1);
    EXPECT_GE(body.deathAngle, 90.0f);
    // The tilt grows by 5 degrees a frame and stops once it has reached 90, so it may overshoot by
    // less than one frame's share.
    EXPECT_LT(body.deathAngle, 90 + 250 * engine::World::kHeadlessStep);
    body.ChangeRotation(15);
    EXPECT_FALSE(body.death);
    EXPECT_EQ(body.transform().localPosition(), engine::Vec3::zero());
    // Walking on, the roll is the bob's about the 15 degrees left.
    s.world.runFrames(1);
    EXPECT_NEAR(roll(body), 15, 1.5f);
    body.Return();
    EXPECT_NEAR(roll(body), 0, 1e-3f);
}
