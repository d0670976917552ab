/*
 * Reads the sound rules from JSON and looks up the rule for a clip path. parseSoundRules hands
 * parseRule to the shared list parser, and parseRule checks one entry at a time, leaving the
 * reason for a refusal in `why`. A rule's family is checked against soundFamilies(), so parsing
 * and synthesis have to agree on that list.
 */
#include "contentgen/sound_rules.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "contentgen/rule_list.hpp"

#include "contentgen/sound_families.hpp"

namespace contentgen {
namespace {

using Json = nlohmann::json;

bool fail(std::string& why, std::string reason) {
    why = std::move(reason);
    return false;
}

// A missing key counts as success and leaves `out` at the rule's default; both limits are allowed
// values. A length of 0 is therefore reached only by leaving the key out, since a written length
// must be at least 0.05.
bool number(const Json& j, const char* key, float lo, float hi, float& out, std::string& why) {
    if (!j.contains(key)) return true;
    if (!j[key].is_number()) return fail(why, std::string(key) + " is not a number");
    float value = j[key].get<float>();
    if (value < lo || value > hi) return fail(why, std::string(key) + " out of range");
    out = value;
    return true;
}

bool parseRule(const Json& j, SoundRule& rule, std::string& why) {
    if (!j.is_object()) return fail(why, "a rule is not an object");
    if (!j.contains("family") || !j["family"].is_string()) return fail(why, "a rule has no family");
    rule.family = j["family"].get<std::string>();
    const auto& families = soundFamilies();
    if (std::find(families.begin(), families.end(), rule.family) == families.end())
        return fail(why, "unknown family " + rule.family);
    for (auto [key, target] : {std::pair{"match", &rule.match}, {"variant", &rule.variant}})
        if (j.contains(key)) {
            if (!j[key].is_string()) return fail(why, std::string(key) + " is not text");
            *target = j[key].get<std::string>();
        }
    // The chain stops at the first failure, so `why` keeps the reason for that one.
    return number(j, "length", 0.05f, 30.0f, rule.length, why) && number(j, "pitch", 0.1f, 8.0f, rule.pitch, why) &&
           number(j, "level", 0.05f, 1.0f, rule.level, why);
}

}  // namespace

const SoundRule* SoundRules::find(std::string_view path) const { return findRule(rules, path); }

std::optional<SoundRules> parseSoundRules(std::string_view json, std::string* error) {
    auto rules = parseRuleList<SoundRule>(json, parseRule, error);
    if (!rules) return std::nullopt;
    return SoundRules{std::move(*rules)};
}

}  // namespace contentgen
