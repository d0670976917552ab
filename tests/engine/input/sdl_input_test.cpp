/*
 * Feeds hand-built SDL events through one SdlInputTranslator into an Input system and checks what
 * a game would read back. A test feeds its events first and then steps the world with frame, and
 * its checks on Input follow that step. The reported screen size equals the window size, so window
 * pixels and finger fractions both land on one 400 x 300 grid whose origin is the lower left
 * corner.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/input/sdl_input.hpp"

namespace engine {
namespace {

// SDL events as the desktop delivers them, into a 400 x 300 hidden window.
class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver while the subsystem starts, so this has to come first. The
        // final 0 keeps a driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("input", 0, 0, 400, 300, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        world.addSystem<Screen>().reportSize(400, 300);
        input = &world.addSystem<Input>();
    }
    void TearDown() override {
        // GoogleTest runs this even after a failed assertion in SetUp, when the window may still
        // be null.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void feed(SDL_Event e) { translator.feed(*input, e, window); }
    void key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        feed(e);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, with y growing downwards from
    // the top edge.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        feed(e);
    }
    void frame() { world.step(World::kHeadlessStep); }

    SDL_Window* window = nullptr;
    World world;
    Input* input = nullptr;
    SdlInputTranslator translator;
};

TEST_F(SdlEvents, KeysTranslateAndRepeatsAreIgnored) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    const Case cases[] = {{SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_r, KeyCode::R},
                          {SDLK_F3, KeyCode::F3},            {SDLK_SPACE, KeyCode::Space},   {SDLK_TAB, KeyCode::Tab},
                          {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_UP, KeyCode::UpArrow}, {SDLK_5, KeyCode::Alpha5}};
    for (const auto& c : cases) EXPECT_EQ(keyCodeFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    // A key with no counterpart in KeyCode becomes None.
    EXPECT_EQ(keyCodeFromSdl(SDLK_MENU), KeyCode::None);

    key(SDL_KEYDOWN, SDLK_p);
    frame();
    EXPECT_TRUE(input->getKeyDown(KeyCode::P));
    // A repeat that counted as a press would make getKeyDown true a second time; the key must only
    // stay held.
    key(SDL_KEYDOWN, SDLK_p, true);
    frame();
    EXPECT_FALSE(input->getKeyDown(KeyCode::P));
    EXPECT_TRUE(input->getKey(KeyCode::P));
    key(SDL_KEYUP, SDLK_p);
    frame();
    EXPECT_TRUE(input->getKeyUp(KeyCode::P));
}

TEST_F(SdlEvents, MouseComesInPixelsFromTheLowerLeft) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 30;
    press.button.y = 20;
    feed(press);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 40;
    motion.motion.y = 10;
    motion.motion.xrel = 10;
    motion.motion.yrel = -10;  // up the screen
    // Press and motion arrive before the same frame, so the press is reported at the last
    // position: y 10 from the top becomes 300 - 10 = 290.
    feed(motion);
    frame();
    EXPECT_TRUE(input->primaryPointerDown());
    EXPECT_EQ(input->mousePosition(), (Vec2{40, 290}));
    EXPECT_FLOAT_EQ(input->getAxis("Mouse X"), 10 * Input::kMouseAxisPerPixel);
    // The vertical sign flips too: yrel -10 reads as +10 on the axis.
    EXPECT_FLOAT_EQ(input->getAxis("Mouse Y"), 10 * Input::kMouseAxisPerPixel);

    // A copy of the left press with only the button changed; the right button is number 1 in
    // Input.
    SDL_Event right = press;
    right.button.button = SDL_BUTTON_RIGHT;
    feed(right);
    frame();
    EXPECT_TRUE(input->getMouseButtonDown(1));
}

TEST_F(SdlEvents, FingersGetSmallNumbersThatAreReused) {
    finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 42, 0.5f, 0.0f);
    frame();
    ASSERT_EQ(input->touchCount(), 2);
    EXPECT_EQ(input->touches()[0].fingerId, 0);
    // 0.25 * 400 = 100 across, and (1 - 0.5) * 300 = 150 up.
    EXPECT_EQ(input->touches()[0].position, (Vec2{100, 150}));
    EXPECT_EQ(input->touches()[1].fingerId, 1);
    EXPECT_EQ(input->touches()[1].position, (Vec2{200, 300}));  // the top edge

    finger(SDL_FINGERUP, 9001, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 77, 1.0f, 1.0f);  // takes the number the first finger freed
    frame();
    // The second frame lets the lifted finger drop out of the list, which then holds the older
    // finger 1 ahead of the new finger 0.
    frame();
    ASSERT_EQ(input->touchCount(), 2);
    EXPECT_EQ(input->touches()[0].fingerId, 1);
    EXPECT_EQ(input->touches()[1].fingerId, 0);
    EXPECT_EQ(input->touches()[1].position, (Vec2{400, 0}));

    // Mouse events that SDL makes up from fingers are left out.
    SDL_Event fake{};
    fake.type = SDL_MOUSEBUTTONDOWN;
    fake.button.which = SDL_TOUCH_MOUSEID;
    fake.button.button = SDL_BUTTON_LEFT;
    feed(fake);
    frame();
    EXPECT_FALSE(input->anyKey());
}

TEST_F(SdlEvents, LosingFocusLetsGoOfEverything) {
    key(SDL_KEYDOWN, SDLK_w);
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    frame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up or finger-up event is fed, so both releases must come from the focus event alone.
    feed(focus);
    frame();
    EXPECT_TRUE(input->getKeyUp(KeyCode::W));
    EXPECT_FALSE(input->getKey(KeyCode::W));
    // The cancelled touch is still listed for this frame, so a game can see how it ended.
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->touches()[0].phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace engine
