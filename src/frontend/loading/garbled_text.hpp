#pragma once
// The scrambled writing of the loading screen's "ZEV-990" slide: characters
// drawn from those the interface font draws with ink (Latin, Greek and
// Cyrillic letters and signs, all below U+0530), written as UTF-8 for the text
// widgets.
#include <string>
#include <string_view>

#include "engine/core/random.hpp"

namespace frontend {

// `count` characters, one draw each.
std::string randomCharacters(engine::Random& random, int count);
// The line with three characters replaced: three times, a position in
// [0, length), then a character; the same position may be hit twice. The
// prophecy lines are plain ASCII, so a position is a byte.
std::string garbleLine(std::string_view asciiLine, engine::Random& random);

}  // namespace frontend
