/*
 * Reads the texture rules from JSON, looks up the rule for a picture path and fills the
 * placeholders in its text lines. parseTextureRules gives parseRule to the shared list parser;
 * parseRule starts from a rule's defaults and overwrites only the keys that are present. Text is
 * stored with its placeholders still in it, and expandText resolves them later for one path.
 */
#include "contentgen/texture_rules.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "contentgen/rule_list.hpp"

#include "contentgen/texture_styles.hpp"

namespace contentgen {
namespace {

using Json = nlohmann::json;

bool fail(std::string& why, std::string reason) {
    why = std::move(reason);
    return false;
}

// Takes "#rrggbb" or "#rrggbbaa" in either case. Alpha stays 1 when it is not given, and `out` is
// written only after every digit has been accepted.
bool parseColour(const Json& value, Rgba& out) {
    if (!value.is_string()) return false;
    const std::string s = value.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float channels[4] = {0, 0, 0, 1};
    // Each pass reads the two digits after i, so i / 2 is the channel: "#80ff00" gives 128 / 255,
    // about 0.5, for red at i = 0, then green at 2 and blue at 4.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        int n = 0;
        for (char ch : {s[i + 1], s[i + 2]}) {
            if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
            n = n * 16 + (std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : std::tolower(ch) - 'a' + 10);
        }
        channels[i / 2] = static_cast<float>(n) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool parseRule(const Json& j, TextureRule& rule, std::string& why) {
    if (!j.is_object()) return fail(why, "a rule is not an object");
    if (!j.contains("style") || !j["style"].is_string()) return fail(why, "a rule has no style");
    rule.style = j["style"].get<std::string>();
    const auto& styles = textureStyles();
    if (std::find(styles.begin(), styles.end(), rule.style) == styles.end())
        return fail(why, "unknown style " + rule.style);
    if (j.contains("match")) {
        if (!j["match"].is_string()) return fail(why, "match is not text");
        rule.match = j["match"].get<std::string>();
    }
    for (auto [key, target] : {std::pair{"base", &rule.base}, {"accent", &rule.accent}, {"ink", &rule.ink}})
        if (j.contains(key) && !parseColour(j[key], *target))
            return fail(why, std::string(key) + " is not a #rrggbb colour");
    if (j.contains("text")) {
        if (!j["text"].is_array() || j["text"].size() > 8) return fail(why, "text is not a list of up to 8 lines");
        for (const Json& line : j["text"]) {
            if (!line.is_string()) return fail(why, "a text line is not text");
            rule.text.push_back(line.get<std::string>());
        }
    }
    if (j.contains("size")) {
        const Json& size = j["size"];
        // The array and its length are tested first, because the later terms index into it.
        if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer())
            return fail(why, "size is not [width, height]");
        rule.width = size[0].get<int>(), rule.height = size[1].get<int>();
        if (rule.width < 8 || rule.width > 1024 || rule.height < 8 || rule.height > 1024)
            return fail(why, "size outside 8..1024");
    }
    if (j.contains("count")) {
        if (!j["count"].is_number_integer() || j["count"].get<int>() < 1 || j["count"].get<int>() > 64)
            return fail(why, "count outside 1..64");
        rule.count = j["count"].get<int>();
    }
    if (j.contains("amount")) {
        if (!j["amount"].is_number()) return fail(why, "amount is not a number");
        // Unlike size and count, an amount outside its range is pulled to the nearest limit and
        // does not refuse the rule.
        rule.amount = std::clamp(j["amount"].get<float>(), 0.0f, 1.0f);
    }
    return true;
}

// "ui/INV042.png" gives "INV042". Only the last dot counts, so "a.b.png" gives "a.b". The result
// is a view into `path` and lives no longer than its text.
std::string_view stemOf(std::string_view path) {
    std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

}  // namespace

const TextureRule* TextureRules::find(std::string_view path) const { return findRule(rules, path); }

std::optional<TextureRules> parseTextureRules(std::string_view json, std::string* error) {
    auto rules = parseRuleList<TextureRule>(json, parseRule, error);
    if (!rules) return std::nullopt;
    return TextureRules{std::move(*rules)};
}

std::string expandText(std::string_view line, std::string_view path) {
    const std::string stem(stemOf(path));
    std::string digits;
    for (std::size_t i = 0; i < stem.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(stem[i]))) {
            std::size_t j = i;
            while (j < stem.size() && std::isdigit(static_cast<unsigned char>(stem[j]))) ++j;
            // Stops after the first run: "door12b7" gives "12". A stem without digits leaves the
            // text empty, and "{digits}" then vanishes from the line.
            digits = stem.substr(i, j - i);
            break;
        }
    std::string tail = stem;
    // Case matters, and a stem that is nothing but the prefix is kept whole, so the tail is not
    // emptied by this step.
    for (std::string_view prefix : {"INV", "doc"})
        if (tail.size() > prefix.size() && tail.compare(0, prefix.size(), prefix) == 0) tail.erase(0, prefix.size());
    std::string upper = stem;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::string out(line);
    // The search resumes behind the inserted value, so a stem that itself contains the placeholder
    // cannot make the loop run forever. For "ui/INV042.png", "No. {digits}" becomes "No. 042".
    for (auto [key, value] :
         {std::pair{std::string_view("{stem}"), &stem}, {"{digits}", &digits}, {"{upper}", &upper}, {"{tail}", &tail}})
        for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + value->size()))
            out.replace(at, key.size(), *value);
    return out;
}

}  // namespace contentgen
