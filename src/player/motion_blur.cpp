/*
 * Thins out the blur that InPD sets, a little each frame, then clears the health's noBlurChange
 * flag to hand the blur back. Each late update ends with the amount limited to 0..kMaxBlur.
 */
#include "player/motion_blur.hpp"

#include "engine/core/fields.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "player/health.hpp"

namespace player {

void MotionBlur::InPD() {
    inPD = true;
    blurAmount = kPocketBlur;
}

void MotionBlur::lateUpdate() {
    blurAmount = guard_.finite(*this, "blurAmount", blurAmount, 0);
    if (inPD) {
        if (blurAmount > 0) {
            // From 0.9 at 0.03 per second the fade takes about 30 s.
            blurAmount -= kPocketFadePerSecond * world().time().deltaTime;
        } else {
            inPD = false;
            blurAmount = 0;
            if (auto* health = world().findObjectOfType<Health>()) health->noBlurChange = false;
        }
    }
    blurAmount = std::clamp(blurAmount, 0.0f, kMaxBlur);
}

}  // namespace player

namespace player {

void MotionBlur::describeFields(engine::FieldTable& f) const { f.add("blurAmount", &MotionBlur::blurAmount); }

}  // namespace player
