/*
 * Drives the first-person controller through pressed keys in a world stepped by hand, and judges
 * it mostly by where the body ends up. Keys are pressed before the frames that should react to
 * them, and positions are taken before and after a known number of frames or seconds. Each case
 * builds a scene of its own, so no speed, held key or moved box carries over to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/rigidbody.hpp"
#include "player/stamina.hpp"
#include "player/zoom.hpp"
#include "player_scene.hpp"

using engine::KeyCode;
using playertest::PlayerScene;

namespace {

// Height is left out, so settling on the floor does not count as speed. Ten frames of 0.02 s are
// 0.2 s, in which a walk at 3 covers 0.6.
float horizontalSpeed(engine::Vec3 from, engine::Vec3 to, int frames) {
    const engine::Vec3 d = to - from;
    return std::sqrt(d.x * d.x + d.z * d.z) / (static_cast<float>(frames) * engine::World::kHeadlessStep);
}

}  // namespace

TEST(FirstPersonController, MovesAtExactlyTheChosenSpeedWhateverTheSticksDeflection) {
    struct Case {
        std::vector<KeyCode> keys;
        bool canrun;
        bool staminaRun;
        float speed;
    };
    const KeyCode W = KeyCode::W, D = KeyCode::D, Shift = KeyCode::LeftShift;
    // W with D must give 3 as well, not the 4.24 of two full axes added up. Shift runs only while
    // canrun is set, but the stamina's own run flag gives 7 without Shift and even with canrun
    // off.
    for (const Case& c : {Case{{W}, true, false, 3}, Case{{W, D}, true, false, 3}, Case{{D}, true, false, 3},
                          Case{{W, Shift}, true, false, 7}, Case{{W, D, Shift}, true, false, 7},
                          Case{{W, Shift}, false, false, 3}, Case{{W}, true, true, 7}, Case{{W}, false, true, 7}}) {
        PlayerScene s({0, 1, 0}, 0, [&](engine::World& w) {
            if (c.staminaRun) w.createObject("Overlay").addComponent<player::Stamina>().run = true;
        });
        s.controller().canrun = c.canrun;
        const float restHeight = s.position().y;
        for (KeyCode k : c.keys) s.input->pressKey(k);
        // The keys ease the axes in over a third of a second: the first steps already move at full speed.
        s.world.runFrames(2);
        const engine::Vec3 from = s.position();
        s.world.runFrames(10);
        EXPECT_NEAR(horizontalSpeed(from, s.position(), 10), c.speed, c.speed * 0.01f) << c.keys.size() << c.canrun;
        EXPECT_NEAR(s.position().y, restHeight, 1e-3f);
    }
}

TEST(FirstPersonController, WalksForwardAlongItsFacing) {
    for (float yaw : {0.0f, 90.0f, -135.0f}) {
        PlayerScene s({0, 1, 0}, yaw);
        s.input->pressKey(KeyCode::W);
        s.world.runFrames(20);
        // The player starts at x and z of 0, so the position is also the distance moved. A dot
        // product above 0.999 allows under 3 degrees off the facing.
        const engine::Vec3 moved = s.position();
        const engine::Vec3 facing = engine::Quat::euler(0, yaw, 0) * engine::Vec3::forward();
        EXPECT_GT(engine::dot(engine::Vec3{moved.x, 0, moved.z}.normalized(), facing), 0.999f) << yaw;
    }
}

TEST(FirstPersonController, StopsAtAWall) {
    PlayerScene s;
    const float restHeight = s.position().y;
    s.box("Wall", {0, 1.5f, 3.0f}, {10, 3, 0.4f});
    s.input->pressKey(KeyCode::W);
    s.input->pressKey(KeyCode::LeftShift);
    s.world.runFor(3.0);
    // The wall is 0.4 thick about z = 3, so its near face is at 2.8 and the body's centre must
    // stop one radius before it. Unhindered, 3 s at a run of 7 would reach z = 21. The lower bound
    // of 2 shows that the player did get to the wall.
    EXPECT_LT(s.position().z, 2.8f - s.body().radius() + 0.02f);
    EXPECT_GT(s.position().z, 2.0f);
    EXPECT_NEAR(s.position().y, restHeight, 1e-3f);
}

TEST(FirstPersonController, AJumpPressedInTheAirHappensOnLanding) {
    PlayerScene s({0, 4, 0});
    ASSERT_FALSE(s.body().isGrounded());
    s.input->pressKey(KeyCode::Space);
    s.world.runFrames(1);
    // The key is down for a single frame in the air, so the later take-off can only come from a
    // remembered press.
    s.input->releaseKey(KeyCode::Space);
    EXPECT_FALSE(s.controller().isJumping());
    // Fall, land, and take off again without another press.
    bool landed = false, tookOff = false;
    for (int i = 0; i < 150 && !tookOff; ++i) {
        s.world.runFrames(1);
        if (s.body().isGrounded()) landed = true;
        // An upward move counts only once the ground has been touched, which rules out a jump made
        // in mid-air.
        if (landed && s.controller().moveDirection().y > 0) tookOff = true;
    }
    EXPECT_TRUE(landed);
    EXPECT_TRUE(tookOff);
    EXPECT_TRUE(s.controller().isJumping());
}

TEST(FirstPersonController, PushesLooseBodiesButNotKinematicOnes) {
    for (bool kinematic : {false, true}) {
        PlayerScene s;
        auto& crate = s.box("Crate", {0, 0.5f, 1.5f}, {1, 1, 1});
        auto& body = crate.addComponent<engine::Rigidbody>();
        body.setIsKinematic(kinematic);
        // The crate gets a few frames to settle, so that only the player's push is measured.
        s.world.runFrames(5);
        const float start = crate.transform().position().z;
        s.input->pressKey(KeyCode::W);
        s.world.runFor(1.5);
        const float moved = crate.transform().position().z - start;
        if (kinematic) {
            EXPECT_NEAR(moved, 0.0f, 1e-4f);
        } else {
            EXPECT_GT(moved, 0.05f);
        }
    }
}

TEST(FirstPersonController, RunningStartsTheViewKickOnlyWhileMoving) {
    for (bool moving : {false, true}) {
        PlayerScene s;
        // The statue zoom puts any other field of view back at its rest: the kick is seen without it.
        s.player->getComponent<player::Zoom>()->setEnabled(false);
        const float rest = s.player->getComponentInChildren<engine::Camera>()->fieldOfView;
        if (moving) {
            s.input->pressKey(KeyCode::W);
            // The player is already walking when Shift goes down; in the other case Shift is held
            // while standing, and the field of view must not change at all.
            s.world.runFrames(10);
        }
        s.input->pressKey(KeyCode::LeftShift);
        s.world.runFor(1.5);
        const float fov = s.player->getComponentInChildren<engine::Camera>()->fieldOfView;
        if (moving) {
            EXPECT_NEAR(fov, rest + s.controller().m_FovKick.FOVIncrease, 1e-3f);
            s.input->releaseKey(KeyCode::LeftShift);
            s.world.runFor(1.5);
            EXPECT_NEAR(s.player->getComponentInChildren<engine::Camera>()->fieldOfView, rest, 1e-3f);
        } else {
            EXPECT_EQ(fov, rest);
        }
    }
}
