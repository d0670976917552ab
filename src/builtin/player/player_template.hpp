#pragma once
// The player template: the object tagged "Player" with its character
// controller, sound source, distance culling and saved identity; below it the
// body, the camera chain (eyes, camera body with its own sound source, shake
// node, camera with its fog) and the second aim point tagged
// "SecondPlayerPoint". The player's behaviours join it when they are built.
#include <string>
#include <vector>

#include "builtin/description_builders.hpp"
#include "builtin/materials.hpp"
#include "builtin/player/player_description.hpp"
#include "engine/core/template.hpp"

namespace builtin {

engine::TemplatePtr makePlayerTemplate(const PlayerDescription& player, MaterialLibrary& materials);
// The "player" description builder (see description_builders.hpp).
bool buildPlayer(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error);

}  // namespace builtin
