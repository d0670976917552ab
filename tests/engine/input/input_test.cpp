/*
 * Feeds raw key, mouse and touch events to the input system and checks what game code reads from
 * it frame by frame. Events may arrive at any time between frames; the following world step turns
 * them into the state that the queries return. The tests therefore alternate between sending
 * events and calling frame(), and read the result either directly afterwards or from a component's
 * update. The last test needs no world and checks key names against their numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/key_code.hpp"
#include "engine/input/screen.hpp"

namespace engine {
namespace {

class InputFrames : public ::testing::Test {
protected:
    InputFrames() {
        world.addSystem<Screen>();
        // The world owns the system; this pointer is valid as long as the world member lives.
        input = &world.addSystem<Input>();
    }
    // A fixed step of 0.02 s, which the axis test relies on for its numbers.
    void frame() { world.step(World::kHeadlessStep); }
    World world;
    Input* input;
};

// What game code reads inside a frame: sampled by a component's update.
struct KeyProbe : Component {
    KeyCode key = KeyCode::Space;
    std::vector<std::string> seen;
    void update() override {
        auto* in = world().system<Input>();
        std::string s;
        if (in->getKeyDown(key)) s += "down ";
        if (in->getKey(key)) s += "held ";
        if (in->getKeyUp(key)) s += "up ";
        // One entry a frame, empty when nothing applies, so the list shows the exact frame of each
        // change.
        seen.push_back(s);
    }
};

TEST_F(InputFrames, KeysGoDownHoldAndComeUpOnceEach) {
    auto& probe = world.createObject("Probe").addComponent<KeyProbe>();
    probe.key = KeyCode::LeftShift;
    frame();
    input->pressKey(KeyCode::LeftShift);
    frame();
    frame();
    input->pressKey(KeyCode::LeftShift);  // a repeat while held changes nothing
    frame();
    input->releaseKey(KeyCode::LeftShift);
    frame();
    frame();
    // Pressed and released between two frames: both show in the one frame.
    input->pressKey(KeyCode::LeftShift);
    // The key is no longer down when the frame reads it, so the entry has \"down\" and \"up\" but
    // not \"held\".
    input->releaseKey(KeyCode::LeftShift);
    frame();
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"", "down held ", "held ", "held ", "up ", "", "down up "}));
}

TEST_F(InputFrames, MouseButtonsAreKeysToo) {
    input->pressMouseButton(0);
    frame();
    EXPECT_TRUE(input->getKeyDown(KeyCode::Mouse0));
    EXPECT_TRUE(input->getMouseButtonDown(0));
    // The left button counts as a primary press, and like the other down queries this holds for
    // one frame only.
    EXPECT_TRUE(input->primaryPointerDown());
    EXPECT_TRUE(input->anyKeyDown());
    frame();
    EXPECT_TRUE(input->getMouseButton(0));
    EXPECT_FALSE(input->primaryPointerDown());
    EXPECT_TRUE(input->anyKey());
    EXPECT_FALSE(input->anyKeyDown());
    input->releaseMouseButton(0);
    frame();
    EXPECT_TRUE(input->getMouseButtonUp(0));
    EXPECT_FALSE(input->anyKey());
}

TEST_F(InputFrames, TheUseKeyIsAPrimaryPressOnlyInTheFrameItGoesDown) {
    input->pressKey(KeyCode::E);
    frame();
    EXPECT_TRUE(input->primaryPointerDown());
    EXPECT_FALSE(input->getMouseButtonDown(0));
    frame();
    EXPECT_FALSE(input->primaryPointerDown());  // held, not pressed again
    input->releaseKey(KeyCode::E);
    // F goes down in the same frame as E comes up, and neither counts as a primary press.
    input->pressKey(KeyCode::F);
    frame();
    EXPECT_FALSE(input->primaryPointerDown());
}

TEST_F(InputFrames, KeyAxesEaseAndRawAxesJump) {
    input->pressKey(KeyCode::D);
    frame();
    EXPECT_FLOAT_EQ(input->getAxisRaw("Horizontal"), 1.0f);
    // 3 per second times 0.02 s is 0.06 after the first frame, while the raw axis is already at 1.
    EXPECT_NEAR(input->getAxis("Horizontal"), Input::kAxisSensitivity * 0.02f, 1e-5f);
    // 30 frames would add 1.8, so this also shows that the value stops at 1.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FLOAT_EQ(input->getAxis("Horizontal"), 1.0f);  // 3 per second reaches 1 within 0.34 s

    // Reversing snaps through rest instead of easing back across it.
    input->releaseKey(KeyCode::D);
    input->pressKey(KeyCode::LeftArrow);
    frame();
    // Easing back from 1 would give 0.94 here. The value drops to zero first and then takes one
    // step the other way, to -0.06.
    EXPECT_NEAR(input->getAxis("Horizontal"), -Input::kAxisSensitivity * 0.02f, 1e-5f);
    input->releaseKey(KeyCode::LeftArrow);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FLOAT_EQ(input->getAxis("Horizontal"), 0.0f);

    // Both directions held cancel out.
    input->pressKey(KeyCode::W);
    input->pressKey(KeyCode::S);
    frame();
    EXPECT_FLOAT_EQ(input->getAxisRaw("Vertical"), 0.0f);
}

TEST_F(InputFrames, MouseMotionReadsOnTheLookAxesForOneFrame) {
    input->addMouseMotion({6, -2});
    input->addMouseMotion({4, -3});
    frame();
    // Motions sent between two frames add up: 6 + 4 = 10 across and -2 - 3 = -5 down the other
    // axis.
    EXPECT_FLOAT_EQ(input->getAxis("Mouse X"), 10 * Input::kMouseAxisPerPixel);
    EXPECT_FLOAT_EQ(input->getAxis("Mouse Y"), -5 * Input::kMouseAxisPerPixel);
    frame();
    EXPECT_FLOAT_EQ(input->getAxis("Mouse X"), 0.0f);
}

TEST_F(InputFrames, JumpIsSpaceAndUnknownNamesReadNothing) {
    input->pressKey(KeyCode::Space);
    frame();
    EXPECT_TRUE(input->getButtonDown("Jump"));
    EXPECT_TRUE(input->getButton("Jump"));
    QuietStderr quiet;
    LogCapture log;
    EXPECT_FALSE(input->getButton("Fly"));
    EXPECT_FLOAT_EQ(input->getAxis("Sideways"), 0.0f);
    EXPECT_FLOAT_EQ(input->getAxis("Sideways"), 0.0f);
    // Sideways was asked for twice but logged once; the other line is for Fly.
    EXPECT_EQ(log.lines(LogLevel::Error).size(), 2u);  // each unknown name once
}

TEST_F(InputFrames, TouchesPassThroughTheirPhases) {
    auto phases = [&] {
        std::vector<TouchPhase> out;
        for (const Touch& t : input->touches()) out.push_back(t.phase);
        return out;
    };
    input->beginTouch(0, {100, 100});
    frame();
    EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Began}));
    frame();
    EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Stationary}));
    input->moveTouch(0, {110, 90});
    input->beginTouch(1, {500, 500});
    frame();
    EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Moved, TouchPhase::Began}));
    // The touch moved from (100, 100) to (110, 90) since the previous frame.
    EXPECT_EQ(input->touches()[0].deltaPosition, (Vec2{10, -10}));
    EXPECT_EQ(input->touchCount(), 2);
    input->endTouch(0, {110, 90});
    input->cancelTouch(1);
    frame();
    // A finished touch stays listed for one frame, so game code can see how it ended, and is gone
    // in the next.
    EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Canceled}));
    frame();
    EXPECT_EQ(input->touchCount(), 0);

    // A tap between two frames shows as begun, then ended.
    input->beginTouch(3, {5, 5});
    // The end is held back for a frame; otherwise the touch would never be seen as begun.
    input->endTouch(3, {5, 5});
    frame();
    EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Began}));
    frame();
    EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Ended}));
    frame();
    EXPECT_EQ(input->touchCount(), 0);
}

TEST(KeyCodes, NamesAndNumbersMatchWhatGameCodeUses) {
    struct Case {
        const char* name;
        KeyCode key;
        int code;
    };
    const Case cases[] = {
        {"LeftShift", KeyCode::LeftShift, 304}, {"Escape", KeyCode::Escape, 27},  {"Mouse0", KeyCode::Mouse0, 323},
        {"Space", KeyCode::Space, 32},          {"Tab", KeyCode::Tab, 9},         {"Backspace", KeyCode::Backspace, 8},
        {"R", KeyCode::R, 'r'},                 {"F3", KeyCode::F3, 284},         {"F12", KeyCode::F12, 293},
        {"Alpha1", KeyCode::Alpha1, '1'},       {"Keypad5", KeyCode::Keypad5, 261}, {"Mouse1", KeyCode::Mouse1, 324},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.key), c.code) << c.name;
        EXPECT_EQ(keyCodeFromName(c.name), c.key) << c.name;
        EXPECT_EQ(keyCodeName(c.key), c.name) << c.name;
    }
    // Names are matched exactly and by case: \"a\" is not \"A\", and F0 and F13 lie just outside
    // the function keys.
    for (const char* bad : {"", "Shift", "F0", "F13", "Alpha10", "Mouse3", "a"})
        EXPECT_FALSE(keyCodeFromName(bad)) << bad;
}

}  // namespace
}  // namespace engine
