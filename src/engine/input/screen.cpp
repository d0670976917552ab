/*
 * Stores reported sizes and requested settings; each accepted request takes the next number of a
 * counter shared by all Screen objects, so repeating the same settings still makes a new request.
 */
#include "engine/input/screen.hpp"

namespace engine {
namespace {
std::uint64_t lastRequestSerial = 0;
}

void Screen::setFullScreen(bool fullScreen) { setResolution(width_, height_, fullScreen); }

void Screen::setResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) return;
    requested_ = {width, height, 0};
    requestedFullScreen_ = fullScreen;
    requestSerial_ = ++lastRequestSerial;
}

void Screen::reportSize(int width, int height) {
    if (width < 1 || height < 1) return;
    width_ = width;
    height_ = height;
}

}  // namespace engine
