// The "player" kind: player.json.
#include "builtin/player/player_template.hpp"

namespace builtin {

bool buildPlayer(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error) {
    std::string text, why;
    if (!source.read("player.json", text, error)) return false;
    auto player = parsePlayerFile(text, &why);
    if (!player) return DescriptionSource::fail(error, "player.json", why);
    built.push_back(makePlayerTemplate(*player, source.materials));
    return true;
}

}  // namespace builtin
