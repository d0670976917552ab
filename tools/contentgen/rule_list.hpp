#pragma once
// Both generators read ordered rules from JSON: {"rules": [ ... ]}, first match wins.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace contentgen {

// The first rule whose `match` text stands anywhere in the asset path; none when no rule does.
template <class Rule>
const Rule* findRule(const std::vector<Rule>& rules, std::string_view path) {
    for (const Rule& rule : rules)
        if (path.find(rule.match) != std::string_view::npos) return &rule;
    return nullptr;
}

// Reads every rule with parseRule(json, rule, why); none, with the reason, when any is malformed.
template <class Rule, class ParseRule>
std::optional<std::vector<Rule>> parseRuleList(std::string_view json, ParseRule parseRule, std::string* error) {
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    std::string why;
    if (root.is_discarded() || !root.is_object() || !root.contains("rules") || !root["rules"].is_array()) {
        why = "not an object with a list of rules";
    } else {
        std::vector<Rule> out;
        for (const nlohmann::json& j : root["rules"]) {
            Rule rule;
            if (!parseRule(j, rule, why)) break;
            out.push_back(std::move(rule));
        }
        if (why.empty()) return out;
    }
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace contentgen
