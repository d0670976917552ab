#pragma once
// The display the game draws on: its size in pixels, the resolutions it offers,
// full screen, the frame-rate cap and v-sync. Global to the running game, so
// it outlives scene loads. Headless runs keep the default size; the desktop
// window reports its real one and carries out the requests made here.
#include <cstdint>
#include <vector>

#include "engine/core/system.hpp"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz, 0 when the display does not say
    bool operator==(const Resolution&) const = default;
};

class Screen : public System {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    // Drawable size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool fullScreen);
    // Asks for a window size (or a display mode when full screen). Sizes below
    // one pixel are ignored.
    void setResolution(int width, int height, bool fullScreen);
    // The modes of the display, largest first; empty headless.
    const std::vector<Resolution>& resolutions() const { return resolutions_; }

    // Frames per second to hold to; 0 or less means no cap of our own.
    int targetFrameRate = 60;
    bool vSync = true;

    // The display takes touches (as the platform reports it).
    bool touchScreen() const { return touchScreen_; }
    void reportTouchScreen(bool touch) { touchScreen_ = touch; }

    // Asks the face that owns the display to end the run after this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- for the face that owns the display
    void reportSize(int width, int height);
    void reportResolutions(std::vector<Resolution> modes) { resolutions_ = std::move(modes); }
    void reportFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
    // Rises with every request, across all screens of the process, so the
    // window carries out each one once; 0 before the first.
    std::uint64_t requestSerial() const { return requestSerial_; }
    Resolution requestedResolution() const { return requested_; }
    bool requestedFullScreen() const { return requestedFullScreen_; }

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    bool fullScreen_ = false;
    std::vector<Resolution> resolutions_;
    std::uint64_t requestSerial_ = 0;
    Resolution requested_{kDefaultWidth, kDefaultHeight, 0};
    bool requestedFullScreen_ = false;
    bool quitRequested_ = false;
    bool touchScreen_ = false;
};

}  // namespace engine
