#pragma once
// Reading the asset descriptions: every value is checked for its type and
// range, and the first fault is reported with where it was found.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace builtin {

// A whole number as written, or none: a fraction, text, or one past a signed 64-bit number.
std::optional<long long> wholeNumberOf(const nlohmann::json& v);

class DescriptionReader {
public:
    using Json = nlohmann::json;

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Records the first fault only; returns false for use in conditions.
    bool fail(std::string_view where, std::string_view what);

    // Optional fields keep `out` when the key is absent; a present key of the
    // wrong type or out of range is a fault.
    void text(const Json& j, const char* key, std::string& out, std::string_view where, std::size_t maxLength = 64);
    void number(const Json& j, const char* key, float& out, float lo, float hi, std::string_view where);
    void integer(const Json& j, const char* key, int& out, int lo, int hi, std::string_view where);
    void flag(const Json& j, const char* key, bool& out, std::string_view where);
    // [x, y, z] with each part within -limit..limit.
    void vec3(const Json& j, const char* key, engine::Vec3& out, float limit, std::string_view where);
    // "#rrggbb" or "#rrggbbaa".
    void colour(const Json& j, const char* key, engine::Color& out, std::string_view where);
    // A list no longer than maxCount; an absent key is an empty list.
    const Json* list(const Json& j, const char* key, std::size_t maxCount, std::string_view where);

private:
    std::string error_;
};

}  // namespace builtin
