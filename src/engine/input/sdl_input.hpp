#pragma once
// Turns the desktop's SDL events into input state: keys, mouse buttons and
// motion in drawable pixels from the lower left, and fingers.
#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/input/input.hpp"
#include "engine/input/key_code.hpp"

namespace engine {

KeyCode keyCodeFromSdl(SDL_Keycode key);

class SdlInputTranslator {
public:
    // Feeds one event; false when it is not an input event.
    bool feed(Input& input, const SDL_Event& event, SDL_Window* window);
    // Applies the cursor lock and visibility the game asked for.
    void applyCursor(const Input& input, SDL_Window* window);

private:
    int fingerNumber(SDL_FingerID id, bool allocate);
    void forgetFinger(SDL_FingerID id);

    std::vector<SDL_FingerID> fingers_;  // index = the finger number game code sees
    bool cursorLocked_ = false;
    bool cursorVisible_ = true;
};

}  // namespace engine
