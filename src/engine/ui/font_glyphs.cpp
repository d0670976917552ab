/*
 * Expands ranges of code points into a list of inked characters, once, and encodes single code
 * points as UTF-8, so a text can pick an entry from the list and append its bytes.
 */
#include "engine/ui/font_glyphs.hpp"

namespace engine::ui {

namespace {

// Both ends belong to the span, so {0x38C, 0x38C} is one character.
struct Span {
    char32_t first, last;
};

// The font's coverage of these blocks, less the blanks (space, no-break space,
// soft hyphen), the control codes and the combining marks between them.
constexpr Span kInked[] = {
    {0x21, 0x7E},   {0xA1, 0xAC},   {0xAE, 0x24F},  {0x370, 0x377}, {0x37A, 0x37F}, {0x384, 0x38A},
    {0x38C, 0x38C}, {0x38E, 0x3A1}, {0x3A3, 0x3FF}, {0x400, 0x525},
};

std::vector<char32_t> listInked() {
    std::vector<char32_t> out;
    for (Span s : kInked)
        for (char32_t c = s.first; c <= s.last; ++c) out.push_back(c);
    return out;
}

}  // namespace

const std::vector<char32_t>& inkedCharacters() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<char32_t> characters = listInked();
    return characters;
}

std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The lead byte takes the upper five bits, the next byte the low six: U+0416 becomes D0
        // 96.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace engine::ui
