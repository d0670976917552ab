/*
 * Reads the saved volume and rejects a bad one instead of clamping it: -0.2, 1.5 and NaN all give
 * 1.
 */
#include "frontend/menu/volume_setting.hpp"

#include <cmath>

#include "engine/platform/settings.hpp"

namespace frontend {

float storedVolume() {
    const float v = engine::Settings::global().getFloat("volume", 1.0f);
    return std::isfinite(v) && v >= 0 && v <= 1 ? v : 1.0f;
}

}  // namespace frontend
