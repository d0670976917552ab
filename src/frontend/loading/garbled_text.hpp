#pragma once
// The scrambled writing of the loading screen's "ZEV-990" slide: characters
// drawn as UTF-16 code units from 1 to 2999 (all below the surrogate range, so
// each is one whole character), written as UTF-8 for the text widgets.
#include <string>
#include <string_view>

#include "engine/core/random.hpp"

namespace frontend {

// `count` characters, each drawn from [1, 3000).
std::string randomCharacters(engine::Random& random, int count);
// The line with three characters replaced: three times, a position in
// [0, length), then a character; the same position may be hit twice. The
// prophecy lines are plain ASCII, so a position is a byte.
std::string garbleLine(std::string_view asciiLine, engine::Random& random);

}  // namespace frontend
