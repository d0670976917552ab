#include "frontend/loading/garbled_text.hpp"

#include <vector>

#include "engine/ui/font_glyphs.hpp"

namespace frontend {

namespace {

constexpr int kReplacedCharacters = 3;

// One draw per character, as the slide's rule has it, over the characters the
// interface font draws: a code unit it lacks would show as the replacement mark.
std::string randomCharacter(engine::Random& random) {
    const std::vector<char32_t>& inked = engine::ui::inkedCharacters();
    return engine::ui::utf8(inked[static_cast<std::size_t>(random.range(0, static_cast<int>(inked.size())))]);
}

}  // namespace

std::string randomCharacters(engine::Random& random, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += randomCharacter(random);
    return out;
}

std::string garbleLine(std::string_view asciiLine, engine::Random& random) {
    std::vector<std::string> characters;
    for (char c : asciiLine) characters.emplace_back(1, c);
    for (int i = 0; i < kReplacedCharacters; ++i) {
        const int at = random.range(0, static_cast<int>(characters.size()));
        std::string c = randomCharacter(random);
        if (static_cast<std::size_t>(at) < characters.size()) characters[static_cast<std::size_t>(at)] = std::move(c);
    }
    std::string out;
    for (const std::string& c : characters) out += c;
    return out;
}

}  // namespace frontend
