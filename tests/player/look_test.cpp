/*
 * Checks the turning of the view at three levels: the pitch clamp alone on chosen rotations, mouse
 * motion run through whole frames, and targets given by the controller or by a point to look at.
 * In a scene the input is queued first and read when a frame runs, so each test queues, runs
 * frames and then looks at the result. Yaw is read from the player's body and pitch from the
 * camera, and the body stays upright except while a look-at point holds it. Angles go through
 * signedDegrees, so that 350 reads as -10 and can be compared with a limit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "player/look_at_some_point.hpp"
#include "player/mouse_look.hpp"
#include "player_scene.hpp"

using playertest::PlayerScene;
using playertest::signedDegrees;

namespace {

// One bad component is enough to spoil a rotation, so all four are looked at.
bool finite(engine::Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

}  // namespace

TEST(MouseLook, ClampPitchKeepsEveryTurnWithinTheLimitsAndANumber) {
    player::MouseLook look;
    // A turn of d degrees about x has w = cos(d / 2). It shrinks to 0 at 180 and is negative
    // beyond, about -0.17 at 200, so the list covers both signs of w and the values close to 0.
    for (float degrees : {0.0f, 45.0f, 89.0f, 90.0f, 120.0f, 179.9f, 180.0f, 200.0f, 359.0f, -45.0f, -120.0f, -180.0f, -270.0f}) {
        const engine::Quat q = look.ClampPitch(engine::Quat::euler(degrees, 0, 0));
        ASSERT_TRUE(finite(q)) << degrees;
        const float pitch = signedDegrees(q.eulerAngles().x);
        EXPECT_GE(pitch, -90.001f) << degrees;
        EXPECT_LE(pitch, 90.001f) << degrees;
        // Within the limits, 90 itself included, the clamp must change nothing. Beyond them only
        // the range is asked for.
        if (std::fabs(degrees) <= 90) {
            EXPECT_NEAR(pitch, degrees, 0.01f);
        }
    }
    // Half turns, whose w is exactly 0.
    for (engine::Quat half : {engine::Quat{1, 0, 0, 0}, engine::Quat{-1, 0, 0, 0}}) {
        const engine::Quat q = look.ClampPitch(half);
        ASSERT_TRUE(finite(q)) << half.x;
        const float pitch = signedDegrees(q.eulerAngles().x);
        // A half turn up and a half turn down are the same turn, so either limit is a right
        // answer.
        EXPECT_NEAR(std::fabs(pitch), 90.0f, 0.01f) << half.x;
    }
    // Negated, the same turn gives the same answer.
    const engine::Quat a = look.ClampPitch(engine::Quat::euler(60, 0, 0));
    const engine::Quat n = engine::Quat::euler(60, 0, 0);
    const engine::Quat b = look.ClampPitch({-n.x, -n.y, -n.z, -n.w});
    EXPECT_NEAR(engine::angleBetween(a, b), 0.0f, 0.01f);
}

TEST(MouseLook, PitchStaysWithinItsLimitsAndNeverBecomesNaNWhateverTheMouseDoes) {
    PlayerScene s;
    s.controller().setEnabled(true);
    // At 0.2 degrees a pixel, 30 pixels are 6 degrees a frame and run into the limit within the 30
    // frames, 900 are a half turn in one frame, and 1800 and 3600 are whole turns. The signs
    // change so that the pitch is driven from one limit to the other.
    for (float pixels : {30.0f, 900.0f, 1800.0f, -1800.0f, 3600.0f, -900.0f}) {
        for (int i = 0; i < 30; ++i) {
            s.input->addMouseMotion({pixels * 0.7f, pixels});
            s.world.runFrames(1);
            ASSERT_TRUE(finite(s.camera().localRotation())) << pixels;
            ASSERT_TRUE(finite(s.player->transform().localRotation())) << pixels;
            EXPECT_GE(s.pitch(), -90.01f);
            EXPECT_LE(s.pitch(), 90.01f);
            // The body only ever turns about the vertical.
            EXPECT_NEAR(signedDegrees(s.player->transform().eulerAngles().x), 0.0f, 0.01f);
        }
    }
}

TEST(MouseLook, MouseMotionTurnsTheBodyAndPitchesTheCamera) {
    PlayerScene s;
    // 50 pixels are 5 units of the look axes, 2 degrees each.
    s.input->addMouseMotion({50, 0});
    s.world.runFrames(1);
    EXPECT_NEAR(s.yaw(), 10.0f, 0.01f);
    s.input->addMouseMotion({0, 50});
    s.world.runFrames(1);
    EXPECT_NEAR(s.pitch(), -10.0f, 0.01f);  // up is a negative turn about x
}

TEST(MouseLook, TheBodyTargetKeepsOnlyItsYaw) {
    struct Case {
        void (player::FirstPersonController::*set)(float);
        float angle;
        float yaw;
    };
    for (Case c : {Case{&player::FirstPersonController::SetYVector, 90, 90}, Case{&player::FirstPersonController::SetXVector, 30, 0},
                   Case{&player::FirstPersonController::SetZVector, 45, 0}}) {
        // The body starts at yaw 20. The setters for x and z still end at yaw 0, so each setter
        // replaces the whole target rather than adding to it, and the pitch or roll it asked for
        // is dropped.
        PlayerScene s({0, 1, 0}, 20);
        (s.controller().*c.set)(c.angle);
        s.world.runFrames(1);
        EXPECT_NEAR(s.yaw(), c.yaw, 0.01f) << c.angle;
        EXPECT_NEAR(signedDegrees(s.player->transform().eulerAngles().x), 0.0f, 0.01f);
        EXPECT_NEAR(signedDegrees(s.player->transform().eulerAngles().z), 0.0f, 0.01f);
    }
}

TEST(MouseLook, ALookAtTargetTurnsTheBodyAndLevelsTheCameraThenLetsGo) {
    PlayerScene s;
    auto& target = s.world.createObject("Target");
    target.transform().setPosition({10, -3, 0});  // to the right and below the eyes
    // 200 pixels down are 40 degrees, which gives the camera a pitch that the look-at must then
    // bring back to level.
    s.input->addMouseMotion({0, -200});  // look down first
    s.world.runFrames(1);
    ASSERT_GT(s.pitch(), 30.0f);
    auto* look = s.player->getComponentInChildren<player::LookAtSomePoint>();
    look->speed = 5;
    look->toLook = &target;
    // The turn is gradual, hence the three seconds and the tolerance of a whole degree.
    s.world.runFor(3.0);
    EXPECT_NEAR(s.yaw(), 90.0f, 1.0f);
    EXPECT_GT(signedDegrees(s.player->transform().eulerAngles().x), 10.0f);  // the body pitches toward the point
    EXPECT_NEAR(s.pitch(), 0.0f, 1.0f);

    // Letting go levels the body within one frame but keeps the yaw it had reached, so the view
    // does not swing back.
    look->toLook = nullptr;
    s.world.runFrames(1);
    EXPECT_NEAR(signedDegrees(s.player->transform().eulerAngles().x), 0.0f, 0.01f);
    EXPECT_NEAR(s.yaw(), 90.0f, 1.0f);
}

TEST(MouseLook, EscapeFreesTheCursorAndAClickLocksItAgain) {
    PlayerScene s;
    EXPECT_TRUE(s.input->cursorLocked());
    EXPECT_FALSE(s.input->cursorVisible());
    // The key is pressed and released before a frame runs, so a tap shorter than a frame must
    // still count. The click below is given in the same way.
    s.input->pressKey(engine::KeyCode::Escape);
    s.input->releaseKey(engine::KeyCode::Escape);
    s.world.runFrames(2);
    EXPECT_FALSE(s.input->cursorLocked());
    EXPECT_TRUE(s.input->cursorVisible());
    s.input->pressMouseButton(0);
    s.input->releaseMouseButton(0);
    s.world.runFrames(2);
    EXPECT_TRUE(s.input->cursorLocked());
}
