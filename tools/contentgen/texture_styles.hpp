#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "contentgen/canvas.hpp"
#include "contentgen/font.hpp"
#include "contentgen/texture_rules.hpp"

namespace contentgen {

// The styles a rule may name.
const std::vector<std::string_view>& textureStyles();

// Paints one picture by its rule. `seed` varies the pattern between pictures of
// one rule; `lines` are the rule's text with its placeholders filled.
Canvas paintTexture(const TextureRule& rule, std::uint64_t seed, const std::vector<std::string>& lines,
                    const Font& font);

}  // namespace contentgen
