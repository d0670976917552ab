#pragma once
// How each built-in picture is drawn: an ordered list of rules read from the
// assets folder; the first rule whose `match` occurs in a picture's path wins.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contentgen/canvas.hpp"

namespace contentgen {

struct TextureRule {
    std::string match;  // part of the path; empty matches every path
    std::string style;  // one of textureStyles()
    Rgba base{0.5f, 0.5f, 0.5f, 1};
    Rgba accent{0.3f, 0.3f, 0.3f, 1};
    Rgba ink{0.08f, 0.08f, 0.08f, 1};
    // Lines of text; "{stem}" is the file name without extension, "{digits}" its
    // first run of digits, "{upper}" the stem in capitals, "{tail}" the stem
    // without a leading "INV" or "doc".
    std::vector<std::string> text;
    int width = 128;
    int height = 128;
    int count = 4;        // tiles, planks, panels or blotches across, by style
    float amount = 0.5f;  // roughness, moss, wear, by style
};

struct TextureRules {
    std::vector<TextureRule> rules;
    // The first rule that matches; none when no rule does.
    const TextureRule* find(std::string_view path) const;
};

// Parses the rules; none, with the reason, for malformed text, an unknown style
// or a picture size outside 8..1024.
std::optional<TextureRules> parseTextureRules(std::string_view json, std::string* error);

// Fills the placeholders of a text line for one picture path.
std::string expandText(std::string_view line, std::string_view path);

}  // namespace contentgen
