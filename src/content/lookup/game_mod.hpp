#pragma once
#include <string>
#include <vector>

#include "content/lookup/game_mod_sounds.hpp"
#include "engine/core/assets.hpp"

namespace content {

// The active content set: the built-in one or a mod's.
struct GameMod {
    std::string modName;                      // the mod's folder inside the mods folder
    std::vector<engine::TexturePtr> textures;  // in load order, each named after its file ("sprinticon.png")
    GameModSounds sounds;
};

// For a texture name (extension included), the shared materials that show it.
struct GameTextures {
    std::string textureName;
    std::vector<engine::MaterialPtr> materials;
};

}  // namespace content
