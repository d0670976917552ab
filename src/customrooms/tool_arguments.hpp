#pragma once
// How the tools read their settings. Room files come from players' own tools:
// numbers parse the same way whatever the machine's locale, and what a number
// drives (a black screen, a wait, a speed) stays finite and bounded.
#include <string>
#include <string_view>
#include <vector>

namespace customrooms {

// The longest black screen and the longest wait a room may ask for.
inline constexpr float kMaxBlinkSeconds = 60.0f;
inline constexpr float kMaxTimerSeconds = 3600.0f;
// The fastest a move tool carries an object, in units per second either way.
inline constexpr float kMaxMoveSpeed = 1000.0f;

// The setting at `index`; throws when the settings are too short for it.
const std::string& setting(const std::vector<std::string>& settings, std::size_t index);

// Whole milliseconds (sign, digits, blanks around) as seconds, clamped to 0..maxSeconds;
// throws for anything else or a value beyond a 32-bit integer.
float millisecondsAsSeconds(std::string_view text, float maxSeconds);
// A decimal number with a point and an optional exponent; throws for anything else, a
// non-finite value included.
float finiteNumber(std::string_view text);

enum class Comparison { AtLeast, AtMost, Below, Above };

// A distance watch "A,B op N": the two ids, the comparison and its bound.
struct DistanceWatch {
    std::string first, second;
};
// The ids before the first "<" (else the first ">"), blanks removed; throws when
// they are not two comma-separated ids.
DistanceWatch distanceIds(std::string_view text);
// The first of ">=", "<=", "<", ">" the text holds, and the number after it;
// false when it holds none. Throws when the bound is no number.
bool distanceCondition(std::string_view text, Comparison& comparison, float& bound);
bool holds(Comparison comparison, float distance, float bound);

}  // namespace customrooms
