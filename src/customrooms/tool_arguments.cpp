/*
 * Turns a room tool's text settings into the seconds, numbers, ids and comparisons the tools work
 * with. Unusable input throws a std::runtime_error, except that a text without an operator makes
 * distanceCondition return false. Nothing is kept between calls: a distance watch is read twice,
 * by distanceIds for the part left of the sign and by distanceCondition for the sign and its
 * bound.
 */
#include "customrooms/tool_arguments.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/platform/text.hpp"

namespace customrooms {

namespace {

std::string withoutSpaces(std::string_view text) {
    std::string out(text);
    std::erase(out, ' ');
    return out;
}

}  // namespace

const std::string& setting(const std::vector<std::string>& settings, std::size_t index) {
    if (index >= settings.size())
        throw std::runtime_error("the settings have " + std::to_string(settings.size()) + " entries, none at " +
                                 std::to_string(index));
    return settings[index];
}

float millisecondsAsSeconds(std::string_view text, float maxSeconds) {
    const auto ms = engine::text::parseInt(text);
    if (!ms || *ms < std::numeric_limits<std::int32_t>::min() || *ms > std::numeric_limits<std::int32_t>::max())
        throw std::runtime_error("\"" + std::string(text) + "\" is no whole number of milliseconds");
    // Negative times become 0 rather than an error: with a cap of 60, "-200" gives 0, "1500" gives
    // 1.5 and "90000" gives 60.
    return std::clamp(static_cast<float>(*ms) / 1000.0f, 0.0f, maxSeconds);
}

float finiteNumber(std::string_view text) {
    const auto value = engine::text::parseFloat(text);
    if (!value) throw std::runtime_error("\"" + std::string(text) + "\" is no number");
    return *value;
}

DistanceWatch distanceIds(std::string_view text) {
    std::size_t end = text.find('<');
    if (end == std::string_view::npos) end = text.find('>');
    // Without a sign the ids stay empty, so the comma test below throws for that case too.
    const std::string ids = end == std::string_view::npos ? std::string() : withoutSpaces(text.substr(0, end));
    const std::size_t comma = ids.find(',');
    if (comma == std::string::npos) throw std::runtime_error("\"" + std::string(text) + "\" names no two ids A,B");
    const std::size_t next = ids.find(',', comma + 1);
    // Anything after a second comma is dropped: "A,B,C<5" has commas at 1 and 3, so the second id
    // is the one character at 2.
    return {ids.substr(0, comma), ids.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1)};
}

bool distanceCondition(std::string_view text, Comparison& comparison, float& bound) {
    // The two-character operators must come first: were ">" tried before ">=", "A,B>=5" would
    // leave "=5" as its bound and throw.
    static constexpr std::array<std::pair<std::string_view, Comparison>, 4> kOperators{{
        {">=", Comparison::AtLeast}, {"<=", Comparison::AtMost}, {"<", Comparison::Below}, {">", Comparison::Above}}};
    for (const auto& [op, meaning] : kOperators) {
        const std::size_t at = text.find(op);
        if (at == std::string_view::npos) continue;
        comparison = meaning;
        bound = finiteNumber(withoutSpaces(text.substr(at + op.size())));
        return true;
    }
    return false;
}

bool holds(Comparison comparison, float distance, float bound) {
    switch (comparison) {
        case Comparison::AtLeast: return distance >= bound;
        case Comparison::AtMost: return distance <= bound;
        case Comparison::Below: return distance < bound;
        case Comparison::Above: return distance > bound;
    }
    return false;
}

}  // namespace customrooms
