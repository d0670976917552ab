/*
 * Pumps events, steps the world and presents the picture, once per frame. last_ marks the start of
 * the current timed frame and serves both to measure the next frame's length and to set the sleep
 * deadline.
 */
#include "engine/render/desktop_loop.hpp"

#include <thread>

#include "engine/core/world.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/window.hpp"

namespace engine {

DesktopLoop::DesktopLoop(World& world, Window& window) : world_(world), window_(window), last_(Clock::now()) {}

bool DesktopLoop::runFrame(float realSeconds) {
    // Closing the window ends the frame before the world steps.
    if (!window_.pumpEvents(world_)) return false;
    world_.step(realSeconds);
    window_.present();
    return true;
}

bool DesktopLoop::runFrame() {
    Clock::time_point now = Clock::now();
    float seconds = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    bool running = runFrame(seconds);
    holdFrameRate();
    return running;
}

void DesktopLoop::holdFrameRate() {
    const Screen* screen = world_.system<Screen>();
    if (!screen || screen->targetFrameRate <= 0) return;
    auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / screen->targetFrameRate));
    // Counted from the frame's start: at 50 frames a second, 12 ms of work leaves 8 ms of sleep.
    Clock::time_point due = last_ + frame;
    if (Clock::now() < due) std::this_thread::sleep_until(due);
}

void DesktopLoop::run(long long maxFrames) {
    for (long long i = 0; maxFrames < 0 || i < maxFrames; ++i)
        if (!runFrame()) return;
}

}  // namespace engine
