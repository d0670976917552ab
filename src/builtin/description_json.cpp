/*
 * Pulls typed values out of parsed JSON, leaving the caller's default in place when a key is
 * absent or its value is refused. Each value is checked in full before it is written out, so a
 * fault leaves nothing half read. A fault does not stop the caller: reading goes on, and the
 * caller has to ask failed() before using the results.
 */
#include "builtin/description_json.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace builtin {
namespace {

// Takes either case; -1 marks a character that is not a hex digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<long long> wholeNumberOf(const nlohmann::json& v) {
    // Must come first, because the library also counts unsigned values as integers, and one above
    // the signed maximum would turn negative in the conversion below.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) return std::nullopt;
        return static_cast<long long>(u);
    }
    if (v.is_number_integer()) return v.get<long long>();
    return std::nullopt;
}

bool DescriptionReader::fail(std::string_view where, std::string_view what) {
    if (error_.empty()) error_ = std::string(where) + ": " + std::string(what);
    return false;
}

void DescriptionReader::text(const Json& j, const char* key, std::string& out, std::string_view where,
                             std::size_t maxLength) {
    // Indexing a const object by a missing key is undefined in this library, so each reader tests
    // for the key first.
    if (!j.contains(key)) return;
    if (!j[key].is_string()) {
        fail(where, std::string(key) + " is not text");
        return;
    }
    std::string value = j[key].get<std::string>();
    // Counts bytes, not characters, so accented letters in UTF-8 use up the limit faster.
    if (value.size() > maxLength) {
        fail(where, std::string(key) + " is too long");
        return;
    }
    out = std::move(value);
}

void DescriptionReader::number(const Json& j, const char* key, float& out, float lo, float hi, std::string_view where) {
    if (!j.contains(key)) return;
    if (!j[key].is_number()) {
        fail(where, std::string(key) + " is not a number");
        return;
    }
    float value = j[key].get<float>();
    // Written as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!(value >= lo && value <= hi)) {
        fail(where, std::string(key) + " is out of range");
        return;
    }
    out = value;
}

void DescriptionReader::integer(const Json& j, const char* key, int& out, int lo, int hi, std::string_view where) {
    if (!j.contains(key)) return;
    const auto value = wholeNumberOf(j[key]);
    if (!value) {
        // Past a signed 64-bit number the reader keeps it unsigned: whole, only far too large.
        fail(where, std::string(key) + (j[key].is_number_unsigned() ? " is too large" : " is not a whole number"));
        return;
    }
    // Compared at full width before the cast, so a value too big for int is refused and not cut
    // down.
    if (*value < lo || *value > hi) {
        fail(where, std::string(key) + " is out of range");
        return;
    }
    out = static_cast<int>(*value);
}

void DescriptionReader::flag(const Json& j, const char* key, bool& out, std::string_view where) {
    if (!j.contains(key)) return;
    if (!j[key].is_boolean()) {
        fail(where, std::string(key) + " is not true or false");
        return;
    }
    out = j[key].get<bool>();
}

void DescriptionReader::vec3(const Json& j, const char* key, engine::Vec3& out, float limit, std::string_view where) {
    if (!j.contains(key)) return;
    const Json& v = j[key];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
        fail(where, std::string(key) + " is not [x, y, z]");
        return;
    }
    engine::Vec3 value{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    for (float part : {value.x, value.y, value.z})
        if (!(std::fabs(part) <= limit)) {
            fail(where, std::string(key) + " is out of range");
            return;
        }
    out = value;
}

void DescriptionReader::colour(const Json& j, const char* key, engine::Color& out, std::string_view where) {
    if (!j.contains(key)) return;
    if (!j[key].is_string()) {
        fail(where, std::string(key) + " is not a colour");
        return;
    }
    const std::string s = j[key].get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
        fail(where, std::string(key) + " is not #rrggbb");
        return;
    }
    // Alpha starts at 1, so the six-digit form is opaque.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 1; i + 1 < s.size(); i += 2) {
        int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) {
            fail(where, std::string(key) + " is not #rrggbb");
            return;
        }
        // The digit pairs start at 1, 3, 5 and 7, which halve to channels 0 to 3. In "#ff8000" the
        // pair 80 is 128, giving about 0.502 for green.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
}

const DescriptionReader::Json* DescriptionReader::list(const Json& j, const char* key, std::size_t maxCount,
                                                       std::string_view where) {
    // Static, so that the returned pointer stays valid. Callers can loop over the result without a
    // null check, even after a fault.
    static const Json empty = Json::array();
    if (!j.contains(key)) return &empty;
    if (!j[key].is_array()) {
        fail(where, std::string(key) + " is not a list");
        return &empty;
    }
    if (j[key].size() > maxCount) {
        fail(where, std::string(key) + " has too many entries");
        return &empty;
    }
    // Points into j, so it is good only while j lives unchanged.
    return &j[key];
}

}  // namespace builtin
