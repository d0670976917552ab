#pragma once
// Draws every built-in picture and synthesises every built-in clip of the asset
// manifest into the content folder, from the rules in the assets folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "contentgen/font.hpp"
#include "contentgen/sound_rules.hpp"
#include "contentgen/texture_rules.hpp"
#include "engine/core/assets.hpp"

namespace contentgen {

struct Generator {
    TextureRules textures;
    SoundRules sounds;
    Font font;

    // Reads "contentgen/textures.json" and "contentgen/sounds.json" below the
    // assets folder and the font; false with the reason when one is unusable.
    bool load(const std::filesystem::path& assets, const std::filesystem::path& fontFile, std::string* error);

    // One picture or clip, named as the game looks it up; the same path always
    // gives the same bytes. Paths no rule matches get a plain grey picture or a
    // short silence, so the manifest stays whole.
    engine::Texture texture(std::string_view path) const;
    engine::AudioClip clip(std::string_view path) const;
};

// The font signs and labels are written in unless the caller names another.
std::filesystem::path defaultFontFile();

// The seed a path's pattern or clip is drawn from.
std::uint64_t pathSeed(std::string_view path);

struct GenerateReport {
    int textures = 0;
    int clips = 0;
    std::vector<std::string> errors;
};

// Writes every file of the manifest below `out`.
GenerateReport generateAll(const Generator& generator, const std::filesystem::path& out);

}  // namespace contentgen
