#pragma once
// Locale-independent text helpers: numbers always print and parse the same way,
// whatever the machine's locale.
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

std::string formatInt(long long value);
// Shortest text that reads back to the same float ("0.5", "3", "1e-07").
std::string formatFloat(float value);
std::string formatFixed(double value, int decimals);
std::optional<long long> parseInt(std::string_view s);
std::optional<float> parseFloat(std::string_view s);

// ASCII-only case folding, independent of locale.
std::string toLowerAscii(std::string_view s);
bool equalsIgnoreCaseAscii(std::string_view a, std::string_view b);
bool contains(std::string_view haystack, std::string_view needle);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
std::string_view trim(std::string_view s);

}  // namespace engine::text
