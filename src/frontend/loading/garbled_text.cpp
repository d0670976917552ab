#include "frontend/loading/garbled_text.hpp"

#include <vector>

namespace frontend {

namespace {

constexpr int kFirstCodeUnit = 1;
constexpr int kCodeUnitEnd = 3000;
constexpr int kReplacedCharacters = 3;

std::string randomCharacter(engine::Random& random) {
    const auto c = static_cast<unsigned>(random.range(kFirstCodeUnit, kCodeUnitEnd));
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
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
