// The small behaviours scenes put on their objects.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/graphic.hpp"
#include "player/scene_helpers.hpp"

namespace {

// The world is declared after quiet and is therefore destroyed before it, so stderr stays quiet
// during the teardown too.
struct HelperScene {
    HelperScene() { input = &world.addSystem<engine::Input>(); }
    engine::QuietStderr quiet;
    engine::World world;
    engine::Input* input;
};

}  // namespace

TEST(SceneHelpers, ASpinTurnsByItsRatesTimesItsSpeedAndStandsStillWhenPaused) {
    HelperScene s;
    auto& spin = s.world.createObject("Fan").addComponent<player::RotateObject>();
    spin.y = 45;
    // 45 degrees a second times a speed of 2 is 90 degrees after one second. A time scale of 0 and
    // a speed of 0 must each leave it there.
    spin.speed = 2;
    s.world.runFor(1.0);
    EXPECT_NEAR(spin.transform().localEulerAngles().y, 90, 0.1f);
    s.world.setTimeScale(0);
    s.world.runFor(1.0);
    EXPECT_NEAR(spin.transform().localEulerAngles().y, 90, 0.1f);
    s.world.setTimeScale(1);
    spin.speed = 0;
    s.world.runFor(1.0);
    EXPECT_NEAR(spin.transform().localEulerAngles().y, 90, 0.1f);
}

// Each frame adds maxSize times speed, whatever the time scale: 0.3 on x and 0.9 on z, so three
// frames give 0.9 and 2.7. The fourth takes x to 1.2, past its size of 1.
TEST(SceneHelpers, AGrowthStepsEveryFramePausedOrNotAndEndsPastItsSize) {
    HelperScene s;
    auto& object = s.world.createObject("Bubble");
    object.transform().setLocalScale({0, 0, 0});
    auto& grow = object.addComponent<player::ScaleAnim>();
    grow.maxSize = {1, 2, 3};
    grow.speed = 0.3f;
    s.world.setTimeScale(0);
    s.world.runFrames(3);
    EXPECT_NEAR(object.transform().localScale().x, 0.9f, 1e-5f);
    EXPECT_NEAR(object.transform().localScale().z, 2.7f, 1e-5f);
    s.world.runFrames(1);
    EXPECT_NEAR(object.transform().localScale().x, 1.2f, 1e-5f);  // no clamp
    // Once past its size the component removes itself. The scale still being 1.2 shows that no
    // fifth step was made on the way.
    s.world.runFrames(2);
    EXPECT_EQ(object.getComponent<player::ScaleAnim>(), nullptr);
    EXPECT_NEAR(object.transform().localScale().x, 1.2f, 1e-5f);
}

// The label changes at 1.5 seconds of game time, so it is still on at 1.4 and off at 1.6. The
// pause adds nothing to that clock, and 1.5 seconds more bring it to 3.1, past the second change
// at 3.0.
TEST(SceneHelpers, ALabelBlinksEveryOneAndAHalfSecondsAndHoldsWhilePaused) {
    HelperScene s;
    auto& label = s.world.createObject("Hint").addComponent<engine::ui::Text>();
    label.gameObject().addComponent<player::Timer>();
    s.world.runFor(1.4);
    EXPECT_TRUE(label.enabled());
    s.world.runFor(0.2);
    EXPECT_FALSE(label.enabled());
    s.world.setTimeScale(0);
    s.world.runFor(3);
    EXPECT_FALSE(label.enabled());
    s.world.setTimeScale(1);
    s.world.runFor(1.5);
    EXPECT_TRUE(label.enabled());
}

TEST(SceneHelpers, TheReloadKeyLoadsTheRunningSceneAgain) {
    HelperScene s;
    int built = 0;
    s.world.registerScene("Room", [&](engine::World& w) {
        ++built;
        // Every build makes a new Keys object, so the reloaded scene can be reloaded in its turn.
        w.createObject("Keys").addComponent<player::UtilityBehaviors>();
    });
    s.world.loadSceneNow("Room");
    s.world.runFrames(2);
    EXPECT_EQ(built, 1);
    s.input->pressKey(engine::KeyCode::R);
    s.world.runFrames(1);
    s.input->releaseKey(engine::KeyCode::R);
    s.world.runFrames(1);
    // One press gives exactly one more build, although the new scene comes with a key reader of
    // its own.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(s.world.sceneName(), "Room");
}
