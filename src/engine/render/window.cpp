/*
 * Opens the single SDL window with its OpenGL 3.3 core context, and carries events and screen
 * settings between SDL and the game world. Opening sets up video, window, context and GL functions
 * in that order, and a failure at any step gives null and a reason. After that, a pump hands
 * waiting events to the hooks and the input, applies what the game asked of the screen and reports
 * back what came of it. Presenting shows the finished frame.
 */
#include "engine/render/window.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/gl_api.hpp"

namespace engine {
namespace {
// Set only once a window has opened fully, and cleared by its destructor; it does not own the
// window.
Window* gCurrent = nullptr;
}

Window* Window::current() { return gCurrent; }

// No value means go ahead. The driver 'dummy' is refused when SDL fell back to it, but accepted
// when it was asked for by name.
std::optional<std::string> unseenDriverRefusal(std::string_view driver, std::string_view requested) {
    if (!requested.empty()) return std::nullopt;
    if (driver != "offscreen" && driver != "dummy") return std::nullopt;
    return "no display: only the '" + std::string(driver) + "' video driver is left, which shows nothing";
}

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (gCurrent) return fail("a window is open already");
    // Fingers arrive as fingers and the mouse as the mouse; the input layer
    // does its own mapping between them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("no video: ") + SDL_GetError());
    // A hidden window shows nothing in any case, so a driver without a display will do for it.
    if (!options.hidden) {
        const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        const char* driver = SDL_GetCurrentVideoDriver();
        if (auto refusal = unseenDriverRefusal(driver ? driver : "", requested ? requested : "")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return fail(*refusal);
        }
    }

    // From here on a failed return destroys the window object, whose destructor releases the
    // context and the window.
    std::unique_ptr<Window> w(new Window());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!w->window_) {
        // The message is copied before the shutdown, which could change SDL's last error. The
        // destructor ends the video subsystem only if there is a window, so it is done by hand
        // here.
        std::string why = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail(why);
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) return fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    std::string missing;
    // Loading needs a current context, which creating one has just provided.
    if (!gl.load(&missing)) return fail("the OpenGL driver lacks " + missing);
    w->vSync_ = options.vSync;
    if (SDL_GL_SetSwapInterval(options.vSync ? 1 : 0) != 0 && options.vSync)
        logInfo("The video driver has no v-sync; the frame-rate cap alone holds the frames");
    gCurrent = w.get();
    logInfo(std::string("OpenGL ") + reinterpret_cast<const char*>(gl.GetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(gl.GetString(GL_RENDERER)));
    return w;
}

Window::~Window() {
    if (gCurrent == this) gCurrent = nullptr;
    // The context goes before the window it was made for.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

// Counts pixels of the drawable, which on a high-density display can be more than the window's
// size in screen units.
int Window::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

std::vector<Resolution> Window::displayModes() const {
    std::vector<Resolution> modes;
    // SDL gives a negative index on failure; the first display is used then.
    int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
        Resolution r{m.w, m.h, m.refresh_rate};
        // SDL can list the same size and rate once per pixel format, so repeats are dropped.
        if (std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
    }
    return modes;
}

void Window::applyScreenRequests(Screen& screen) {
    if (screen.vSync != vSync_) {
        vSync_ = screen.vSync;
        SDL_GL_SetSwapInterval(vSync_ ? 1 : 0);
    }
    // Each request is applied once. If several came since the last pump, only the latest settings
    // count.
    if (screen.requestSerial() <= appliedRequest_) return;
    appliedRequest_ = screen.requestSerial();
    Resolution r = screen.requestedResolution();
    if (screen.requestedFullScreen()) {
        SDL_DisplayMode mode{};
        // The unknown format and the rate of 0 leave both to SDL. If no mode fits, the window goes
        // full screen with the mode it already had.
        SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, r.width, r.height, 0, nullptr};
        int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
        if (SDL_GetClosestDisplayMode(display, &wanted, &mode)) SDL_SetWindowDisplayMode(window_, &mode);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
    } else {
        // Full screen is left first, so that the size applies to an ordinary window.
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, r.width, r.height);
    }
}

// Returns false once quitting has been asked for by the system or the game, and keeps doing so. A
// world without an Input or a Screen skips that part, but events are still drained and reach the
// hooks.
bool Window::pumpEvents(World& world) {
    Input* input = world.system<Input>();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        for (auto& hook : hooks_) hook(e);
        if (e.type == SDL_QUIT) quit_ = true;
        if (input) input_.feed(*input, e, window_);
    }
    if (Screen* screen = world.system<Screen>()) {
        applyScreenRequests(*screen);
        // Reported after the requests are applied, so the game reads the size SDL now gives rather
        // than the one it asked for.
        screen->reportSize(width(), height());
        // The desktop kind of full screen includes this same bit, so both kinds are reported.
        screen->reportFullScreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0);
        if (screen->resolutions().empty()) screen->reportResolutions(displayModes());
        if (screen->quitRequested()) quit_ = true;
        screen->reportTouchScreen(SDL_GetNumTouchDevices() > 0);
    }
    if (input) input_.applyCursor(*input, window_);
    return !quit_;
}

// With v-sync on, this may wait for the display.
void Window::present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
