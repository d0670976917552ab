/*
 * Turns the repository's JSON into records and builds the addresses its files are fetched from.
 * Both readers parse the text into one object, then take each member on its own, so a bad member
 * costs its own field and not the record. The address functions share the rule that a base ends
 * with a slash, which the settings lookup ensures and the address builder relies on.
 */
#include "content/mods/mod_records.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/http.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/settings.hpp"

namespace content {

namespace {

using Json = nlohmann::json;

// ".invalid" never resolves, so an unconfigured game finds no repository
// rather than somebody else's server.
constexpr const char* kPlaceholderRepository = "https://mods.facility.invalid/";

std::optional<Json> parseObject(std::string_view text) {
    Json doc = engine::parseUntrustedJson(text);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    return doc;
}

const Json* member(const Json& doc, const char* name) {
    // The pointer leads into the document, so it is good only while the caller's parsed object
    // lives.
    auto it = doc.find(name);
    return it == doc.end() ? nullptr : &*it;
}

// Whole numbers within 32 bits only; anything else leaves the field alone.
std::optional<std::int32_t> int32Of(const Json& v) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // The JSON library counts unsigned numbers as integers too, so they are tested first and read
    // as 64-bit unsigned. 3000000000 is over the 32-bit maximum and yields nothing, as does 1.0,
    // which is stored as a floating-point number.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(hi)) return static_cast<std::int32_t>(u);
    } else if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i >= lo && i <= hi) return static_cast<std::int32_t>(i);
    }
    return std::nullopt;
}

// Numbers a float holds; one past its range would not convert.
std::optional<float> float32Of(const Json& v) {
    // The value must already be known to be a number, since get would throw on another kind. 1e39
    // fits a double but is past the float maximum of about 3.4e38, so it is turned down.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

}  // namespace

std::optional<ModDatabase> readModDatabase(std::string_view text) {
    auto doc = parseObject(text);
    if (!doc) return std::nullopt;
    ModDatabase db;
    if (const Json* list = member(*doc, "modFolders"); list && list->is_array()) {
        // The list is created before its entries are looked at: an empty array gives a present,
        // empty list, and ["a", 3, "b"] gives two folders.
        db.modFolders.emplace();
        for (const Json& entry : *list)
            if (entry.is_string()) db.modFolders->push_back(entry.get<std::string>());
    }
    return db;
}

std::optional<ModInfo> readModInfo(std::string_view text) {
    auto doc = parseObject(text);
    if (!doc) return std::nullopt;
    ModInfo info;
    if (const Json* v = member(*doc, "version"); v) info.version = int32Of(*v).value_or(0);
    if (const Json* v = member(*doc, "displayName"); v && v->is_string()) info.displayName = v->get<std::string>();
    if (const Json* v = member(*doc, "size"); v && v->is_number()) info.size = float32Of(*v).value_or(0.0f);
    if (const Json* v = member(*doc, "imageFile"); v && v->is_string()) info.imageFile = v->get<std::string>();
    return info;
}

std::string repositoryBaseAddress() {
    std::string base = engine::Settings::global().getString(kRepositorySettingKey);
    if (base.empty()) return kPlaceholderRepository;
    if (base.back() != '/') base += '/';
    return base;
}

bool repositoryIsSetUp() { return !engine::Settings::global().getString(kRepositorySettingKey).empty(); }

std::string modFileAddress(std::string_view base, std::string_view modName, std::string_view file) {
    std::string address(base);
    address += engine::percentEncode(modName);
    // The condition is <= so that a trailing slash survives: "Assets/" yields "/Assets", then an
    // empty last piece that adds "/". Slashes are split on instead of encoded, because
    // percentEncode sees one piece at a time.
    for (std::size_t from = 0; from <= file.size();) {
        std::size_t slash = std::min(file.find('/', from), file.size());
        address += '/';
        address += engine::percentEncode(file.substr(from, slash - from));
        from = slash + 1;
    }
    return address;
}

std::string formatModSize(float size) {
    char buffer[32];
    // Past seven digits before the point the general format turns to an exponent: 12345678 becomes
    // "1.234568e+07". The 32 characters leave room for that.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, size, std::chars_format::general, 7);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace content
