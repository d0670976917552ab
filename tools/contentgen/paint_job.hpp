#pragma once
// What a painter of one picture style is handed: the picture's rule, a seed
// and a generator of its own, its text lines and the font.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "contentgen/canvas.hpp"
#include "contentgen/font.hpp"
#include "contentgen/texture_rules.hpp"
#include "engine/core/random.hpp"

namespace contentgen {

struct Job {
    const TextureRule& rule;
    int seed;
    engine::Random& random;
    const std::vector<std::string>& lines;
    const Font& font;
};

using Painter = std::function<void(Canvas&, const Job&)>;
using PainterTable = std::map<std::string_view, Painter>;

// The pictures of things a player carries and of the awards, by style name.
const PainterTable& itemPainters();

}  // namespace contentgen
