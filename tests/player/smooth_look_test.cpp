/*
 * Drives the mouse look one frame at a time with known mouse motion and checks the rotation that
 * comes out. Motion is added up into an input angle per axis, each frame's input goes into a
 * history, and the history's average, wrapped and limited, turns the node. The tests read these
 * stages separately, because the input may run far past a limit that the average keeps. One unit
 * of motion is worth 15 degrees, which the expected numbers build on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "player/smooth_mouse_look.hpp"

using player::SmoothMouseLook;

namespace {

// The world owns the input and the look, so both pointers last as long as the scene. The axes are
// set before the first frame runs, so the component starts with them.
struct LookScene {
    engine::World world;
    engine::Input* input;
    SmoothMouseLook* look;
    explicit LookScene(SmoothMouseLook::LookAxes axes = SmoothMouseLook::LookAxes::MouseXAndY) {
        input = &world.addSystem<engine::Input>();
        auto& node = world.createObject("Node");
        look = &node.addComponent<SmoothMouseLook>();
        look->axes = axes;
        world.runFrames(1);
    }
    // One frame with this much "Mouse X" and "Mouse Y" (a unit is 10 pixels).
    void frame(float x, float y) {
        input->addMouseMotion({x * 10, y * 10});
        world.runFrames(1);
    }
};

}  // namespace

TEST(SmoothMouseLook, ClampAngleKeepsTheSignOfTheRemainderThenLimits) {
    struct Case {
        float angle, min, max, result;
    };
    // Whole turns go first and the limits come after: -400 leaves -40, which lies within 60, while
    // 100 has no turn to lose and is cut to 60.
    for (Case c : {Case{-370, -360, 360, -10}, Case{370, -360, 360, 10}, Case{720, -360, 360, 0}, Case{50, -60, 60, 50},
                   Case{100, -60, 60, 60}, Case{-400, -60, 60, -40}, Case{-100, -60, 60, -60}})
        EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

TEST(SmoothMouseLook, AFlickIsSpreadOverTheNextNineteenFrames) {
    LookScene s;
    // Thirty still frames fill the history with zeros. With a shorter history the flick would
    // weigh more than one part in nineteen.
    for (int i = 0; i < 30; ++i) s.frame(0, 0);
    s.frame(1, 0);  // 15 degrees of yaw at once
    EXPECT_NEAR(s.look->yawAverage, 15.0f / 19.0f, 1e-4f);
    // These 17 frames and the flick's own make 18 of the 19 entries equal to 15; the next frame
    // replaces the last zero.
    for (int i = 2; i <= 18; ++i) s.frame(0, 0);
    EXPECT_NEAR(s.look->yawAverage, 15.0f * 18.0f / 19.0f, 1e-3f);
    s.frame(0, 0);
    EXPECT_NEAR(s.look->yawAverage, 15.0f, 1e-3f);
    EXPECT_EQ(s.look->yawHistory.size(), 19u);
    const engine::Vec3 forward = s.look->transform().forward();
    EXPECT_NEAR(std::atan2(forward.x, forward.z) * engine::kRadToDeg, 15.0f, 1e-2f);
}

TEST(SmoothMouseLook, PitchStopsAtItsLimitWhileTheInputGoesOnBeyondIt) {
    LookScene s;
    // The input reaches 600. The last 19 entries average 465, which wraps to 105 and is cut to 60;
    // the sine of 60 degrees is 0.866, hence the bound on the forward vector.
    for (int i = 0; i < 40; ++i) s.frame(0, 1);  // 15 degrees a frame upward
    EXPECT_FLOAT_EQ(s.look->pitchAverage, 60.0f);
    EXPECT_GT(s.look->pitchInput, 500.0f);
    EXPECT_GT(s.look->transform().forward().y, 0.85f);  // up means looking up
    // Coming back only leaves the limit once the stored input is back below it.
    for (int i = 0; i < 5; ++i) s.frame(0, -1);
    EXPECT_FLOAT_EQ(s.look->pitchAverage, 60.0f);
}

TEST(SmoothMouseLook, TheYawLimitsOfAWholeTurnNeverStopIt) {
    LookScene s;
    // The input ends at 6000 and its average at 5730, which wraps to 330. A remainder is always
    // short of a whole turn, so limits of 360 cannot cut it.
    for (int i = 0; i < 200; ++i) s.frame(2, 0);
    EXPECT_GT(s.look->yawInput, 5000.0f);
    EXPECT_GT(s.look->yawAverage, -360.0f);
    EXPECT_LT(s.look->yawAverage, 360.0f);
}

TEST(SmoothMouseLook, OneAxisLeavesTheOtherUnreadAndUnstored) {
    LookScene s(SmoothMouseLook::LookAxes::MouseX);
    for (int i = 0; i < 5; ++i) s.frame(1, 1);
    EXPECT_TRUE(s.look->pitchHistory.empty());
    EXPECT_EQ(s.look->pitchInput, 0.0f);
    EXPECT_FALSE(s.look->yawHistory.empty());
}

TEST(SmoothMouseLook, ATooShortHistoryBoundStillGivesARotation) {
    for (float bound : {1.0f, 0.0f, -3.0f}) {
        LookScene s;
        s.look->frameCounter = bound;
        for (int i = 0; i < 5; ++i) s.frame(1, 1);
        const engine::Quat q = s.look->transform().localRotation();
        // Averaging an empty history would divide zero by zero, and the NaN would spread into the
        // quaternion.
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w)) << bound;
    }
}

TEST(SmoothMouseLook, FreezesTheRotationOfABodyOnItsNode) {
    engine::World world;
    auto& node = world.createObject("Node");
    node.addComponent<engine::BoxCollider>();
    auto& body = node.addComponent<engine::Rigidbody>();
    node.addComponent<SmoothMouseLook>();
    world.runFrames(1);
    EXPECT_TRUE(body.freezeRotation());
}
