/*
 * Averages the frame rate over spans of at least half a second: 30 frames in 0.5 s read as 60 FPS.
 */
#include "frontend/settings/frame_stats.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/text.hpp"
#include "engine/ui/graphic.hpp"

namespace frontend {

void FrameStats::update() {
    const double now = world().time().unscaledTime;
    ++frames_;
    // The negative start value means no span has begun yet.
    if (shownAt_ < 0) shownAt_ = now;
    const double span = now - shownAt_;
    // Without a label the count and span keep growing together, so the first text shown averages
    // over the whole wait.
    if (span < 0.5 || !label) return;
    const double rate = frames_ / span;
    std::string text = "FPS: " + engine::text::formatFixed(rate, 0);
    if (detailed)
        text += "   Frame: " + engine::text::formatFixed(1000.0 / rate, 1) + " ms   Objects: " +
                engine::text::formatInt(static_cast<long long>(world().objectCount()));
    label->text = text;
    shownAt_ = now;
    frames_ = 0;
}

}  // namespace frontend
