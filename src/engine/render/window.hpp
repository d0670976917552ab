#pragma once
// The desktop face's window: an SDL2 window with an OpenGL 3.3 core context.
// It pumps the system's events to its hooks (the UI) and to the world's
// input, carries out the screen requests game code makes (resolution, full
// screen, v-sync) and presents each finished frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/input/screen.hpp"
#include "engine/input/sdl_input.hpp"

namespace engine {

class World;

struct WindowOptions {
    std::string title = "Facility";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool vSync = true;
    // Not shown on the desktop (tests, offscreen drawing).
    bool hidden = false;
};

// Why a window meant to be seen can't come from the video driver SDL picked:
// with no display SDL falls back to drivers that show nothing ("offscreen",
// "dummy"), and a game there would run on unseen. None when the driver shows
// windows, or when the caller asked for drivers by name (SDL_VIDEODRIVER).
std::optional<std::string> unseenDriverRefusal(std::string_view driver, std::string_view requested);

class Window {
public:
    // Opens the window and its context; null with the reason when the
    // display or the driver cannot give one, or when only a driver that shows
    // nothing is left for a window that is not hidden.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string* error);
    // The open window, if any (one at a time).
    static Window* current();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }
    // Drawable size in pixels.
    int width() const;
    int height() const;

    // Every SDL event goes to each hook before the input sees it.
    void addEventHook(std::function<void(const SDL_Event&)> hook) { hooks_.push_back(std::move(hook)); }
    // Hands the events waiting to the hooks and to the world's Input, and
    // brings the world's Screen up to date. False once the player asked to quit.
    bool pumpEvents(World& world);
    // Shows the frame drawn since the last call.
    void present();

    // Display modes of the window's display, largest first.
    std::vector<Resolution> displayModes() const;

private:
    Window() = default;
    void applyScreenRequests(Screen& screen);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::vector<std::function<void(const SDL_Event&)>> hooks_;
    SdlInputTranslator input_;
    std::uint64_t appliedRequest_ = 0;
    bool vSync_ = true;
    bool quit_ = false;
};

}  // namespace engine
