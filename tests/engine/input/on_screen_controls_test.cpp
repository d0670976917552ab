#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/on_screen_controls.hpp"
#include "engine/input/screen.hpp"

namespace engine {
namespace {

// A 1000 x 500 screen with the usual layout: a stick in the lower left, a run
// button above it, a look area over the right half and a pause button in its corner.
class ControlLayer : public ::testing::Test {
protected:
    ControlLayer() {
        world.addSystem<Screen>().reportSize(1000, 500);
        input = &world.addSystem<Input>();
        controls = &world.createObject("Controls");
        stick = &addControl<OnScreenStick>({0.0f, 0.0f, 0.2f, 0.4f});  // centre (100, 100), radius 100 px
        run = &addControl<OnScreenButton>({0.0f, 0.6f, 0.1f, 0.2f});
        run->key = KeyCode::LeftShift;
        look = &addControl<OnScreenLookArea>({0.5f, 0.0f, 0.5f, 1.0f});
        pause = &addControl<OnScreenButton>({0.9f, 0.8f, 0.1f, 0.2f});
        pause->key = KeyCode::Escape;
    }
    template <class T>
    T& addControl(ScreenRegion region) {
        auto& o = world.createObject("Control", &controls->transform());
        T& c = o.addComponent<T>();
        c.region = region;
        return c;
    }
    void frame() { world.step(World::kHeadlessStep); }

    World world;
    Input* input;
    GameObject* controls;
    OnScreenStick* stick;
    OnScreenButton* run;
    OnScreenLookArea* look;
    OnScreenButton* pause;
};

TEST_F(ControlLayer, FingerOnTheMoveStickGivesTheAxes) {
    struct Case {
        const char* what;
        Vec2 finger;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {"centre", {100, 100}, 0, 0},
        {"half right", {150, 100}, 0.5f, 0},
        {"full up", {100, 200}, 0, 1},
        {"down left", {70, 60}, -0.3f, -0.4f},
        {"past the rim, held to length 1", {100, 300}, 0, 1},  // dragged out of the region
        {"diagonal past the rim", {300, 300}, 0.70710678f, 0.70710678f},
    };
    for (const auto& c : cases) {
        input->beginTouch(7, {100, 100});
        input->moveTouch(7, c.finger);
        frame();
        EXPECT_NEAR(input->getAxis("Horizontal"), c.horizontal, 1e-5f) << c.what;
        EXPECT_NEAR(input->getAxis("Vertical"), c.vertical, 1e-5f) << c.what;
        EXPECT_NEAR(input->getAxisRaw("Horizontal"), c.horizontal, 1e-5f) << c.what;
        EXPECT_FALSE(input->primaryPointerDown()) << c.what;  // the stick keeps its finger
        input->endTouch(7, c.finger);
        frame();
        EXPECT_FLOAT_EQ(input->getAxis("Vertical"), 0.0f) << c.what;
    }
}

TEST_F(ControlLayer, FingerOnTheRunButtonHoldsTheRunKey) {
    input->beginTouch(2, {50, 350});
    frame();
    EXPECT_TRUE(input->getKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(input->getKey(KeyCode::LeftShift));
    EXPECT_FALSE(input->anyKey());  // the raw keyboard saw nothing
    EXPECT_EQ(input->touchCount(), 1);
    frame();
    EXPECT_FALSE(input->getKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(input->getKey(KeyCode::LeftShift));
    input->moveTouch(2, {400, 400});  // sliding off keeps it held: the finger belongs to the button
    frame();
    EXPECT_TRUE(input->getKey(KeyCode::LeftShift));
    input->endTouch(2, {400, 400});
    frame();
    EXPECT_FALSE(input->getKey(KeyCode::LeftShift));
    EXPECT_TRUE(input->getKeyUp(KeyCode::LeftShift));
}

TEST_F(ControlLayer, TapOnAButtonPressesItForOneFrame) {
    input->beginTouch(0, {950, 450});
    input->endTouch(0, {950, 450});
    frame();
    EXPECT_TRUE(input->getKeyDown(KeyCode::Escape));  // the pause button sits over the look area and wins
    EXPECT_FALSE(input->primaryPointerDown());
    frame();
    EXPECT_TRUE(input->getKeyUp(KeyCode::Escape));
    EXPECT_FALSE(input->getKey(KeyCode::Escape));
}

TEST_F(ControlLayer, LookAreaTurnsTheViewAndCountsAsATap) {
    input->beginTouch(4, {700, 250});
    frame();
    EXPECT_TRUE(input->primaryPointerDown());
    EXPECT_EQ(input->mousePosition(), (Vec2{700, 250}));
    input->moveTouch(4, {730, 240});
    frame();
    EXPECT_FLOAT_EQ(input->getAxis("Mouse X"), 30 * Input::kMouseAxisPerPixel);
    EXPECT_FLOAT_EQ(input->getAxis("Mouse Y"), -10 * Input::kMouseAxisPerPixel);
    EXPECT_TRUE(input->getMouseButton(0));
    frame();
    EXPECT_FLOAT_EQ(input->getAxis("Mouse X"), 0.0f);
    input->endTouch(4, {730, 240});
    frame();
    EXPECT_TRUE(input->getMouseButtonUp(0));
}

TEST_F(ControlLayer, FingerOnNoControlActsAsTheMouse) {
    input->beginTouch(1, {300, 450});  // left half, above the buttons
    frame();
    EXPECT_TRUE(input->primaryPointerDown());
    EXPECT_EQ(input->mousePosition(), (Vec2{300, 450}));
    // A second free finger does not take the mouse over.
    input->beginTouch(2, {800, 100});
    frame();
    EXPECT_FALSE(input->primaryPointerDown());
    EXPECT_EQ(input->mousePosition(), (Vec2{300, 450}));
}

TEST_F(ControlLayer, ButtonBoundToTheMouseButtonIsAPrimaryPress) {
    auto& interact = addControl<OnScreenButton>({0.3f, 0.0f, 0.1f, 0.2f});
    interact.key = KeyCode::Mouse0;
    input->beginTouch(0, {350, 50});
    frame();
    EXPECT_TRUE(input->primaryPointerDown());
}

TEST_F(ControlLayer, HiddenControlsDoNothing) {
    controls->setActive(false);
    input->beginTouch(2, {50, 350});  // where the run button was
    input->beginTouch(3, {150, 100});
    frame();
    EXPECT_FALSE(input->getKey(KeyCode::LeftShift));
    EXPECT_FLOAT_EQ(input->getAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(input->primaryPointerDown());  // a bare finger again
    EXPECT_EQ(input->touchCount(), 2);

    // Shown again while a finger rests on the stick: fingers already down stay as they were.
    controls->setActive(true);
    frame();
    EXPECT_FLOAT_EQ(input->getAxis("Horizontal"), 0.0f);
    input->beginTouch(5, {150, 100});
    frame();
    EXPECT_FLOAT_EQ(input->getAxis("Horizontal"), 0.5f);
}

TEST_F(ControlLayer, ControlReleasedWhenItsObjectHidesMidPress) {
    input->beginTouch(2, {50, 350});
    frame();
    ASSERT_TRUE(input->getKey(KeyCode::LeftShift));
    run->gameObject().setActive(false);
    frame();
    EXPECT_FALSE(input->getKey(KeyCode::LeftShift));
    EXPECT_TRUE(input->getKeyUp(KeyCode::LeftShift));
}

}  // namespace
}  // namespace engine
