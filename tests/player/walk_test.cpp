/*
 * Checks what the walking player hands to the camera's bobbing part, and how that part leaves its
 * death tilt. The first test sets the stamina's run state, the controller's permission and the
 * keys, lets a few frames pass and reads the bob's settings. The second calls the bob directly and
 * runs no frames in between, so it sees just what the calls themselves change.
 */
#include <gtest/gtest.h>

#include "player/anim_test.hpp"
#include "player/stamina.hpp"
#include "player_scene.hpp"

using playertest::PlayerScene;

TEST(Walk, TellsTheCameraBodyWhetherAndHowThePlayerWalks) {
    struct Case {
        bool moving, staminaRun, canrun, shift;
        bool walk;
        // Moving alone decides the walk flag. The quicker pace of 0.5 and 0.0015 needs both
        // running and permission to run, so a runner without permission keeps 0.8 and 0.0025, and
        // one standing still has the run values with the flag off.
        float frequency, amplitude;
    };
    // The run key is the stamina's toggle: it turns running on, not the key held down itself.
    for (Case c : {Case{false, false, true, false, false, 0.8f, 0.0025f}, Case{true, false, true, false, true, 0.8f, 0.0025f},
                   Case{true, false, true, true, true, 0.5f, 0.0015f}, Case{true, true, true, false, true, 0.5f, 0.0015f},
                   Case{true, true, false, false, true, 0.8f, 0.0025f}, Case{false, true, true, false, false, 0.5f, 0.0015f}}) {
        PlayerScene s({0, 1, 0}, 0, [&](engine::World& w) {
            w.createObject("Overlay").addComponent<player::Stamina>().run = c.staminaRun;
        });
        s.controller().canrun = c.canrun;
        if (c.moving) s.input->pressKey(engine::KeyCode::A);
        if (c.shift) s.input->pressKey(engine::KeyCode::LeftShift);
        s.world.runFrames(3);
        auto* bob = s.player->getComponentInChildren<player::AnimTest>();
        ASSERT_NE(bob, nullptr);
        EXPECT_EQ(bob->walk, c.walk);
        EXPECT_FLOAT_EQ(bob->frequency, c.frequency);
        EXPECT_FLOAT_EQ(bob->amplitude, c.amplitude);
    }
}

TEST(AnimTest, ChangeRotationEndsTheDeathTiltAndLeavesARoll) {
    PlayerScene s;
    auto* bob = s.player->getComponentInChildren<player::AnimTest>();
    // The lowered position gives ChangeRotation something to undo; it must end at zero.
    bob->transform().setLocalPosition({0, -1, 0});
    bob->Death();
    EXPECT_TRUE(bob->death);
    EXPECT_EQ(bob->deathAngle, 0.0f);
    bob->ChangeRotation(15);
    EXPECT_FALSE(bob->death);
    EXPECT_EQ(bob->addRotAngle, 15.0f);
    EXPECT_EQ(bob->transform().localPosition(), engine::Vec3::zero());
    EXPECT_NEAR(bob->transform().localEulerAngles().z, 15.0f, 1e-3f);
}
