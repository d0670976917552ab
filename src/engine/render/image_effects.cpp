/*
 * Evaluates a transfer curve by walking its keys in order to the first one at or after the input.
 */
#include "engine/render/image_effects.hpp"

namespace engine {

float ColorCurve::evaluate(float time) const {
    if (keys.empty()) return time;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& a = keys[i - 1];
        const CurveKey& b = keys[i];
        if (time <= b.time) {
            // Keys closer than 1e-6 act as a step, which avoids dividing by nearly zero.
            float span = b.time - a.time;
            return span > 1e-6f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
        }
    }
    return keys.back().value;
}

}  // namespace engine
