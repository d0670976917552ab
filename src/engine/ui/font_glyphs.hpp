#pragma once
// Which characters the interface font draws with ink of its own, for texts
// that pick characters at random: anything else shows as the font's
// replacement mark, or as nothing at all.
#include <string>
#include <vector>

namespace engine::ui {

// The visible characters below U+0530 (Latin with its extensions, Greek,
// Cyrillic), in code point order: no blanks, controls, combining marks or
// code points the font leaves out.
const std::vector<char32_t>& inkedCharacters();

// One code point as UTF-8.
std::string utf8(char32_t c);

}  // namespace engine::ui
