#pragma once
// The player's fields are written from outside as well (console lines, room
// files, saves, other components). Before a value reaches a transform, a meter,
// a sound or a wait, a guard keeps it finite and in range and says once what it
// mended, so that one bad write neither spreads nor floods the log.
#include <string_view>

namespace engine {
class Component;
}

namespace player {

class FieldGuard {
public:
    // `value` itself while it is finite; otherwise `fallback`.
    float finite(const engine::Component& owner, std::string_view field, float value, float fallback);
    // `value` clamped into [lo, hi]; a NaN becomes `fallback`.
    float within(const engine::Component& owner, std::string_view field, float value, float lo, float hi, float fallback);

private:
    void mended(const engine::Component& owner, std::string_view field, float was, float now);
    bool warned_ = false;
};

}  // namespace player
