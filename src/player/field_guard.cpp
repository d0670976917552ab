/*
 * Replaces unusable numbers with usable ones and logs only the first replacement each guard makes.
 */
#include "player/field_guard.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/component.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"

namespace player {

float FieldGuard::finite(const engine::Component& owner, std::string_view field, float value, float fallback) {
    if (std::isfinite(value)) return value;
    mended(owner, field, value, fallback);
    return fallback;
}

float FieldGuard::within(const engine::Component& owner, std::string_view field, float value, float lo, float hi,
                         float fallback) {
    // NaN is tested first because std::clamp would hand it back unchanged. Infinities clamp to the
    // nearer bound, and lo must not exceed hi.
    const float kept = std::isnan(value) ? fallback : std::clamp(value, lo, hi);
    // NaN differs from everything, itself included, so it is reported too.
    if (kept != value) mended(owner, field, value, kept);
    return kept;
}

void FieldGuard::mended(const engine::Component& owner, std::string_view field, float was, float now) {
    // One flag serves all fields checked through this guard.
    if (warned_) return;
    warned_ = true;
    engine::logWarning(owner.typeName() + "." + std::string(field) + " was " + engine::text::formatFloat(was) +
                       "; " + engine::text::formatFloat(now) + " is used instead (further such values go unreported)");
}

}  // namespace player
