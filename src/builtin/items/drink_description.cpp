/*
 * Reads the drinks a machine can serve and finds one by name. A drink may have several names; the
 * first also labels its error messages. Parsing stops at the first bad drink and returns no list
 * at all.
 */
#include "builtin/items/drink_description.hpp"

#include "builtin/description_json.hpp"
#include "engine/platform/text.hpp"

namespace builtin {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxDrinks = 256;
constexpr std::size_t kMaxNames = 16;
constexpr std::size_t kLineLength = 300;

void readDrink(DescriptionReader& r, const Json& j, items::ZEV294CupsType& drink) {
    for (const Json& name : *r.list(j, "names", kMaxNames, "drink")) {
        // The string test must come first, because get would throw on any other type. The limit of
        // 64 counts bytes, so an accented letter in UTF-8 uses two or more.
        if (!name.is_string() || name.get<std::string>().empty() || name.get<std::string>().size() > 64) {
            r.fail("drink", "a drink's name is not a short text");
            return;
        }
        drink.names.push_back(name.get<std::string>());
    }
    if (drink.names.empty()) {
        r.fail("drink", "a drink has no name");
        return;
    }
    // front() is valid only because the empty list has been turned away above.
    const std::string where = "drink " + drink.names.front();
    r.colour(j, "color", drink.liquidColor, where);
    r.text(j, "message", drink.message, where, kLineLength);
    r.text(j, "refuseMessage", drink.refuseMessage, where, kLineLength);
    r.text(j, "dispenseSound", drink.dispenseSound, where);
    r.text(j, "sound", drink.sound, where);
    r.number(j, "damage", drink.damage, -100, 100, where);
    r.text(j, "deathMessage", drink.deathMessage, where, kLineLength);
    r.flag(j, "explosion", drink.explosion, where);
    r.number(j, "bloodloss", drink.bloodloss, -100, 100, where);
    r.number(j, "blinkEffect", drink.blinkEffect, 0, 10, where);
    r.number(j, "blinkEffectTimer", drink.blinkEffectTimer, 0, 1000, where);
}

}  // namespace

// The first match in list order wins, so a name repeated in a later drink is never reached. Case
// is ignored for ASCII letters only: "Cola" finds "COLA", but "é" does not find "É". The result
// points into the caller's vector and dies when that is changed or destroyed; an unknown name
// gives null.
const items::ZEV294CupsType* drinkNamed(const std::vector<items::ZEV294CupsType>& drinks, std::string_view name) {
    for (const items::ZEV294CupsType& d : drinks)
        for (const std::string& n : d.names)
            if (engine::text::equalsIgnoreCaseAscii(n, name)) return &d;
    return nullptr;
}

std::optional<std::vector<items::ZEV294CupsType>> parseDrinkFile(std::string_view json, std::string* error) {
    Json root = Json::parse(json, nullptr, false);
    DescriptionReader r;
    std::vector<items::ZEV294CupsType> drinks;
    if (root.is_discarded() || !root.is_object()) {
        r.fail("drinks", "not a JSON object");
    } else {
        for (const Json& j : *r.list(root, "drinks", kMaxDrinks, "drinks")) {
            if (!j.is_object()) {
                r.fail("drinks", "a drink is not an object");
                break;
            }
            readDrink(r, j, drinks.emplace_back());
            // Stops here so that no further drink is read after a failure.
            if (r.failed()) break;
        }
    }
    if (!r.failed()) return drinks;
    if (error) *error = r.error();
    return std::nullopt;
}

}  // namespace builtin
