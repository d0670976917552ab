#pragma once
// The desktop face's main loop: events, one world step with the real time
// since the last frame (fixed physics steps, updates, drawing, the UI), then
// the finished picture to the window, held to the screen's frame-rate cap.
// Pausing by time scale leaves it running, so drawing and the UI stay live.
#include <chrono>

namespace engine {

class Window;
class World;

class DesktopLoop {
public:
    DesktopLoop(World& world, Window& window);

    // One frame; false once the player has closed the window.
    bool runFrame();
    // The same with a given frame length, for runs that must repeat exactly.
    bool runFrame(float realSeconds);
    // Frames until the window closes, or at most maxFrames when that is 0 or more.
    void run(long long maxFrames = -1);

private:
    using Clock = std::chrono::steady_clock;
    void holdFrameRate();

    World& world_;
    Window& window_;
    Clock::time_point last_;
};

}  // namespace engine
