/*
 * Translates SDL events into calls on Input and carries Input's cursor wishes back to SDL. Events
 * go through feed, which converts key codes, button numbers and coordinates before passing them
 * on. Fingers also need memory between events: fingers_ ties each SDL id to a small number from
 * touch down to lift. applyCursor works the other way and remembers what it last applied, so SDL
 * is called only on a change.
 */
#include "engine/input/sdl_input.hpp"

#include <algorithm>

namespace engine {
namespace {

struct KeyPair {
    SDL_Keycode sdl;
    KeyCode key;
};

// Keys paired one by one, because SDL's codes for most of them differ from the KeyCode numbers. A
// key found neither here nor in the ranges of keyCodeFromSdl reads as None.
constexpr KeyPair kSpecialKeys[] = {
    {SDLK_BACKSPACE, KeyCode::Backspace},   {SDLK_TAB, KeyCode::Tab},
    {SDLK_RETURN, KeyCode::Return},         {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_ESCAPE, KeyCode::Escape},         {SDLK_DELETE, KeyCode::Delete},
    {SDLK_KP_0, KeyCode::Keypad0},          {SDLK_KP_1, KeyCode::Keypad1},
    {SDLK_KP_2, KeyCode::Keypad2},          {SDLK_KP_3, KeyCode::Keypad3},
    {SDLK_KP_4, KeyCode::Keypad4},          {SDLK_KP_5, KeyCode::Keypad5},
    {SDLK_KP_6, KeyCode::Keypad6},          {SDLK_KP_7, KeyCode::Keypad7},
    {SDLK_KP_8, KeyCode::Keypad8},          {SDLK_KP_9, KeyCode::Keypad9},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod}, {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply}, {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_UP, KeyCode::UpArrow},            {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},      {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},         {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},               {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},     {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_RSHIFT, KeyCode::RightShift},     {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},         {SDLK_LALT, KeyCode::LeftAlt},
};

// Drawable pixels per window unit (above 1 on high-density displays).
Vec2 pixelScale(SDL_Window* window) {
    // A window 800 units wide that draws 1600 pixels gives a scale of 2. The tests below keep a
    // zero-sized window from causing a division by zero.
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    return {ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f,
            wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f};
}

// Window coordinates (top-left origin) to drawable pixels from the lower left.
Vec2 toDrawable(SDL_Window* window, float x, float y) {
    int pw = 1, ph = 1;
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    Vec2 s = pixelScale(window);
    // The vertical axis flips: with 1200 pixels of height and a scale of 2, a y of 100 from the
    // top becomes 1200 - 200 = 1000 from the bottom.
    return {x * s.x, static_cast<float>(ph) - y * s.y};
}

// SDL gives finger positions as fractions of the window, so they are multiplied by the pixel size
// directly and need no pixelScale. On a height of 720, ny = 0.25 becomes 540.
Vec2 fingerToDrawable(SDL_Window* window, float nx, float ny) {
    int pw = 1, ph = 1;
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    return {nx * static_cast<float>(pw), (1.0f - ny) * static_cast<float>(ph)};
}

// The numbers differ from SDL's, which counts the middle button before the right one. Further
// buttons give -1, which feed does not pass on as a press or release.
int mouseButtonNumber(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

KeyCode keyCodeFromSdl(SDL_Keycode key) {
    // Printable keys share their ASCII codes with ours.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9) || key == SDLK_SPACE ||
        key == SDLK_QUOTE || key == SDLK_COMMA || key == SDLK_MINUS || key == SDLK_PERIOD || key == SDLK_SLASH ||
        key == SDLK_SEMICOLON || key == SDLK_EQUALS || key == SDLK_LEFTBRACKET || key == SDLK_BACKSLASH ||
        key == SDLK_RIGHTBRACKET || key == SDLK_BACKQUOTE)
        return static_cast<KeyCode>(key);
    // Both sets of F-keys are consecutive, so the distance from F1 carries over.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    for (const auto& p : kSpecialKeys)
        if (p.sdl == key) return p.key;
    return KeyCode::None;
}

// The index in fingers_ is the finger's number, and an id that already has a slot keeps it. With
// allocate false, an unknown id gives -1 instead of taking a slot.
int SdlInputTranslator::fingerNumber(SDL_FingerID id, bool allocate) {
    auto it = std::find(fingers_.begin(), fingers_.end(), id);
    if (it != fingers_.end()) return static_cast<int>(it - fingers_.begin());
    if (!allocate) return -1;
    // Reuse the lowest free number, as phones number fingers.
    auto freeSlot = std::find(fingers_.begin(), fingers_.end(), SDL_FingerID(-1));
    // With fingers 0 and 1 down, lifting 0 frees its slot, and the next finger becomes 0 again
    // while 1 keeps its number.
    if (freeSlot != fingers_.end()) {
        *freeSlot = id;
        return static_cast<int>(freeSlot - fingers_.begin());
    }
    fingers_.push_back(id);
    return static_cast<int>(fingers_.size() - 1);
}

void SdlInputTranslator::forgetFinger(SDL_FingerID id) {
    auto it = std::find(fingers_.begin(), fingers_.end(), id);
    // The slot is blanked, not erased: erasing would shift the later entries and renumber fingers
    // still on the screen.
    if (it != fingers_.end()) *it = SDL_FingerID(-1);
}

// Returns true for the keyboard, mouse button, mouse motion and finger events it handles, even
// when one is dropped, such as a key repeat. Other events return false.
bool SdlInputTranslator::feed(Input& input, const SDL_Event& e, SDL_Window* window) {
    switch (e.type) {
        case SDL_KEYDOWN:
            if (!e.key.repeat) input.pressKey(keyCodeFromSdl(e.key.keysym.sym));
            return true;
        case SDL_KEYUP:
            input.releaseKey(keyCodeFromSdl(e.key.keysym.sym));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // fingers come as fingers
            int b = mouseButtonNumber(e.button.button);
            // The position is set before the press, so the click belongs to the place where it
            // happened. An unmapped button still moves the pointer.
            input.moveMouseTo(toDrawable(window, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            if (b >= 0) {
                if (e.type == SDL_MOUSEBUTTONDOWN) input.pressMouseButton(b);
                else input.releaseMouseButton(b);
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            input.moveMouseTo(toDrawable(window, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            Vec2 s = pixelScale(window);
            // SDL's y grows downwards, hence the minus sign. At scale 2, a motion of (5, 3)
            // becomes (10, -6).
            input.addMouseMotion({static_cast<float>(e.motion.xrel) * s.x, -static_cast<float>(e.motion.yrel) * s.y});
            return true;
        }
        case SDL_FINGERDOWN:
            if (int n = fingerNumber(e.tfinger.fingerId, true); n >= 0)
                input.beginTouch(n, fingerToDrawable(window, e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (int n = fingerNumber(e.tfinger.fingerId, false); n >= 0)
                input.moveTouch(n, fingerToDrawable(window, e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (int n = fingerNumber(e.tfinger.fingerId, false); n >= 0)
                input.endTouch(n, fingerToDrawable(window, e.tfinger.x, e.tfinger.y));
            // Must come after the lookup above, which needs the id still in its slot to find the
            // number to end.
            forgetFinger(e.tfinger.fingerId);
            return true;
        case SDL_WINDOWEVENT:
            // Key releases that happen while another window has the focus may not arrive here,
            // which would leave keys held. The event still returns false, so the caller can act on
            // it too.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.releaseAll();
            return false;
        default:
            return false;
    }
}

void SdlInputTranslator::applyCursor(const Input& input, SDL_Window* window) {
    if (input.cursorLocked() != cursorLocked_) {
        cursorLocked_ = input.cursorLocked();
        SDL_SetRelativeMouseMode(cursorLocked_ ? SDL_TRUE : SDL_FALSE);
        // On unlocking, the pointer is put at the window's centre. SDL_WarpMouseInWindow takes
        // window units, so the size is not read in pixels.
        if (!cursorLocked_ && window) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            SDL_WarpMouseInWindow(window, w / 2, h / 2);
        }
    }
    if (input.cursorVisible() != cursorVisible_) {
        cursorVisible_ = input.cursorVisible();
        SDL_ShowCursor(cursorVisible_ ? SDL_ENABLE : SDL_DISABLE);
    }
}

}  // namespace engine
