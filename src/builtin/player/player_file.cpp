// The "player" kind: player.json.
#include "builtin/player/player_template.hpp"

namespace builtin {

// Adds a single template, named by the description; when parsing fails, built is left as it was.
bool buildPlayer(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error) {
    auto player = source.parsed("player.json", parsePlayerFile, error);
    if (!player) return false;
    built.push_back(makePlayerTemplate(*player, source.materials));
    return true;
}

}  // namespace builtin
