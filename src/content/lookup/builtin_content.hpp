#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/lookup/game_mod.hpp"
#include "engine/core/template.hpp"

namespace content {

class LoadFiles;
class ResourcesManager;

// The built-in content set, gathered at start-up from the game's own generated
// files and provided on the world; the built-in start scene configures its
// content owner and template catalogue from it.
class BuiltinContent {
public:
    // Puts a clip in a slot of the sound catalogue: a list slot gains an entry,
    // a single slot holds the clip. False (and a log line) for an unknown slot.
    bool addClip(std::string_view slot, engine::AudioClipPtr clip);
    void addTexture(engine::TexturePtr texture);
    // Registers a material that shows the texture of that name (extension included).
    void addMaterial(std::string_view textureName, engine::MaterialPtr material);
    void addTemplate(engine::TemplatePtr templ);

    const GameModSounds& sounds() const { return sounds_; }

    // Gives the content owner the built-in clips, textures and material registry.
    void configure(LoadFiles& owner) const;
    // Gives the catalogue the built-in templates, in the order they were added.
    void configure(ResourcesManager& catalogue) const;

private:
    GameModSounds sounds_;
    std::vector<engine::TexturePtr> textures_;
    std::vector<GameTextures> materials_;
    std::vector<engine::TemplatePtr> templates_;
};

}  // namespace content
