#pragma once
// How each built-in clip is synthesised: an ordered list of rules read from the
// assets folder; the first rule whose `match` occurs in a clip's path wins.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace contentgen {

struct SoundRule {
    std::string match;    // part of the path; empty matches every path
    std::string family;   // one of soundFamilies()
    std::string variant;  // a flavour within the family ("metal" steps, "big" doors)
    float length = 0;     // seconds; 0 leaves it to the family
    float pitch = 1;      // scales the family's frequencies
    float level = 0.8f;   // peak of the finished clip
};

struct SoundRules {
    std::vector<SoundRule> rules;
    const SoundRule* find(std::string_view path) const;
};

// Parses the rules; none, with the reason, for malformed text, an unknown
// family or a length, pitch or level out of range.
std::optional<SoundRules> parseSoundRules(std::string_view json, std::string* error);

}  // namespace contentgen
