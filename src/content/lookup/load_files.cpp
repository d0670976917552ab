#include "content/lookup/load_files.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/text.hpp"

namespace content {

namespace {

// Texture lookups by a whole file name must not stop at an earlier texture
// that merely contains it ("metal.jpg" in "dirtymetal.jpg"), so an exact name
// wins before the first partial one.
engine::TexturePtr findTexture(const std::vector<engine::TexturePtr>& textures, std::string_view part, bool exactOnly) {
    for (const engine::TexturePtr& t : textures)
        if (t && t->name == part) return t;
    if (exactOnly) return nullptr;
    for (const engine::TexturePtr& t : textures)
        if (t && engine::text::contains(t->name, part)) return t;
    return nullptr;
}

engine::SpritePtr spriteOver(const engine::TexturePtr& texture) {
    if (!texture) return nullptr;
    return engine::makeSprite(texture, {0.0f, 0.0f}, 100.0f);
}

}  // namespace

engine::AudioClipPtr LoadFiles::GetClip(const std::vector<engine::AudioClipPtr>& clips, std::string_view part) {
    for (const engine::AudioClipPtr& c : clips)
        if (c && engine::text::contains(c->name, part)) return c;
    return nullptr;
}

engine::AudioClipPtr LoadFiles::GetClp(const std::vector<engine::AudioClipPtr>& clips, std::string_view name) {
    for (const engine::AudioClipPtr& c : clips)
        if (c && c->name == name) return c;
    return nullptr;
}

engine::SpritePtr LoadFiles::GetSprite(std::string_view part) const {
    return spriteOver(findTexture(SelectedMod.textures, part, false));
}

engine::SpritePtr LoadFiles::GetSpriteFullName(std::string_view name) const {
    return spriteOver(findTexture(SelectedMod.textures, name, true));
}

engine::TexturePtr LoadFiles::GetTex(std::string_view part) const {
    return findTexture(SelectedMod.textures, part, false);
}

std::filesystem::path LoadFiles::modFolder(std::string_view modName) {
    return engine::DataFolder::path() / "mods" / std::string(modName);
}

void LoadFiles::start() {
    // The content set lives as long as the game runs on it.
    world().keepOnLoad(gameObject());
    if (original) invoke("LoadRoomsScene", 2.0f);
}

void LoadFiles::LoadRoomsScene() { world().loadScene("RoomsLoad"); }

void LoadFiles::describeMethods(engine::MethodTable& m) const { m.add("LoadRoomsScene", &LoadFiles::LoadRoomsScene); }

}  // namespace content
