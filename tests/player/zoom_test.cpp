// The field of view's sway: by the statue's distance, while bleeding, at gate A.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "player/health.hpp"
#include "player/motion_blur.hpp"
#include "player/zoom.hpp"
#include "player_scene.hpp"
#include "testkit/creatures/fake_creatures.hpp"

using playertest::PlayerScene;

namespace {

// The base scene is complete before the references are bound, so the parts they name already
// exist. They stay valid while the scene lives.
struct ZoomScene : PlayerScene {
    ZoomScene() : zoom(part<player::Zoom>()), blur(part<player::MotionBlur>()), camera(*player->getComponentInChildren<engine::Camera>()) {}
    testkit::FakeStatue& statueAt(float distance) {
        auto& statue = world.createObject("173").addComponent<testkit::FakeStatue>();
        statue.transform().setPosition(position() + engine::Vec3{distance, 0, 0});
        zoom.zev173 = &statue;
        return statue;
    }
    // The view the sway gives at this frame's time, for a sway of that size.
    float expected(float sway) const {
        // The cosine repeats every 8 seconds. With a sway of 15 the view is 70 degrees at 8 s and
        // 50 at 4 s, so the value must be worked out at the same world time as the frame under
        // test.
        return 60 + static_cast<float>(std::cos(std::numbers::pi * world.time().time / 4)) * sway / 1.5f;
    }
    player::Zoom& zoom;
    player::MotionBlur& blur;
    engine::Camera& camera;
};

// The factor the sway settles at, about 0.842; the sizes in the tables below are multiplied by it.
const float kSwing = std::sin(1 + engine::World::kHeadlessStep / 20);

}  // namespace

TEST(Zoom, ANearStatueSwaysTheViewAndBlursItTheMoreTheCloserItIs) {
    struct Case {
        float distance;
        float sway, blur;
    };
    // The sway is 15 * (3.5 - distance) / 3.5, so 1.75 gives half of it and 3.8 none. The blur
    // reaches out to 4 and is 1.5 * (4 - distance) / 6: 1.0 at distance 0, cut to 0.92, and still
    // 0.05 at 3.8.
    for (Case c : {Case{0, 15 * kSwing, 1.5f * 4 / 6}, Case{1.75f, 7.5f * kSwing, 1.5f * 2.25f / 6},
                   Case{3.8f, 0, 1.5f * 0.2f / 6}}) {
        ZoomScene s;
        s.statueAt(c.distance);
        s.world.runFor(1.3);
        EXPECT_NEAR(s.zoom.dist, c.distance, 1e-3f);
        EXPECT_NEAR(s.zoom.currentZoom, c.sway, 1e-3f) << c.distance;
        EXPECT_NEAR(s.camera.fieldOfView, s.expected(c.sway), 1e-3f) << c.distance;
        EXPECT_NEAR(s.blur.blurAmount, std::min(c.blur, 0.92f), 1e-3f) << c.distance;  // the effect's ceiling
    }
}

TEST(Zoom, AFarOrBoxedStatueEndsTheSwayOnceAndAnyOtherViewGoesBackToRest) {
    ZoomScene s;
    auto& statue = s.statueAt(1);
    s.world.runFor(0.5);
    statue.captured = true;
    s.world.runFrames(2);
    EXPECT_EQ(s.zoom.dist, 4.0f);
    EXPECT_EQ(s.camera.fieldOfView, 60.0f);
    EXPECT_EQ(s.blur.blurAmount, 0.0f);
    // A view other than 60 counts as a sway to be ended, so one frame resets it and clears the
    // blur with it. Once the view is at 60, the blur is no longer touched.
    s.camera.fieldOfView = 75;
    s.blur.blurAmount = 0.4f;
    s.world.runFrames(1);
    EXPECT_EQ(s.camera.fieldOfView, 60.0f);
    EXPECT_EQ(s.blur.blurAmount, 0.0f);
    // Idle, it leaves a blur of someone else's alone.
    s.blur.blurAmount = 0.4f;
    s.world.runFrames(1);
    EXPECT_EQ(s.blur.blurAmount, 0.4f);
    // And the pocket dimension's fading blur survives the last sway's end.
    s.zoom.FakeZoom(1);
    // This frame gets the sway going before the pocket dimension's blur starts, so that its end
    // falls while that blur is fading.
    s.world.runFrames(1);
    s.blur.InPD();
    s.zoom.zoom = false;
    s.zoom.dist = 4;
    s.world.runFrames(1);
    EXPECT_GT(s.blur.blurAmount, 0.85f);
}

TEST(Zoom, AScriptedDistanceHoldsTheSwayWithoutBlurAndIgnoresTheStatue) {
    ZoomScene s;
    s.statueAt(10);
    // Neither zero nor NaN may start a sway. The 0.5 below does, and gives 15 * 3 / 3.5, about
    // 12.86, times the settled factor; the statue at 10 would give none.
    s.zoom.FakeZoom(0);
    s.zoom.FakeZoom(std::nanf(""));
    s.world.runFrames(2);
    EXPECT_FALSE(s.zoom.zoom);
    EXPECT_EQ(s.camera.fieldOfView, 60.0f);
    s.zoom.FakeZoom(0.5f);
    s.world.runFor(1.3);
    EXPECT_NEAR(s.zoom.currentZoom, 15 * kSwing * 3 / 3.5f, 1e-3f);
    EXPECT_NEAR(s.camera.fieldOfView, s.expected(s.zoom.currentZoom), 1e-3f);
    EXPECT_EQ(s.blur.blurAmount, 0.0f);
}

TEST(Zoom, BleedingAndGateASwayTheirOwnWays) {
    struct Case {
        float bloodloss;
        bool gateA;
        float sway;
    };
    // Bleeding sways by a tenth of the blood loss, and it goes before the gate: 30 at gate A gives
    // 3, not the gate's 60. A loss of 100 gives no sway.
    for (Case c : {Case{50, false, 5}, Case{100, false, 0}, Case{0, true, 60 * kSwing}, Case{30, true, 3}}) {
        ZoomScene s;
        auto& health = s.part<player::Health>();
        // Keeps the blood loss from killing the player during the run.
        health.godmode = true;
        health.Bloodloss = c.bloodloss;
        s.zoom.gateA = c.gateA;
        s.world.runFor(0.3);
        EXPECT_NEAR(s.zoom.currentZoom, c.sway, 1e-3f) << c.bloodloss << c.gateA;
        EXPECT_NEAR(s.camera.fieldOfView, s.expected(c.sway), 1e-3f) << c.bloodloss << c.gateA;
    }
}
