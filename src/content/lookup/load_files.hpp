#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/lookup/game_mod.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace content {

class SlideGUI;

// The one owner of the game's active content set, found by its type. Every
// component takes its clips from the sound catalogue here, and, while a mod is
// active, its sprites and textures from the lookups.
class LoadFiles : public engine::Component {
public:
    bool original = false;  // true: the built-in content set is active
    std::vector<std::string> gameMods;
    GameMod SelectedMod;
    std::string selectedMod;
    std::string downloading;  // the file being downloaded, or empty
    std::vector<std::string> notLoadedBundles;
    std::vector<GameTextures> materials;
    GameModSounds* fillingSounds = nullptr;
    engine::Handle<SlideGUI> Slid;
    engine::Handle<SlideGUI> Slid2;
    std::string DomainPath;
    std::string fileExtensionAudio = "mp3";

    // ---- lookups by name: the first match in list order wins; none when nothing matches.
    // First clip whose name contains the part.
    static engine::AudioClipPtr GetClip(const std::vector<engine::AudioClipPtr>& clips, std::string_view part);
    // First clip whose name equals the name.
    static engine::AudioClipPtr GetClp(const std::vector<engine::AudioClipPtr>& clips, std::string_view name);
    // A new sprite over the texture GetTex finds.
    engine::SpritePtr GetSprite(std::string_view part) const;
    // A new sprite over the first texture whose name equals the name.
    engine::SpritePtr GetSpriteFullName(std::string_view name) const;
    // The texture whose name equals the part, else the first whose name contains it.
    engine::TexturePtr GetTex(std::string_view part) const;

    // ---- reading a mod's bundles
    // Empties the catalogue and reads the mod's sound bundle again.
    void ResetModSounds();
    // Opens the named bundle ("sfx" or "gfx") of the mod and reads it; queues every bundle missing from disk.
    void LoadModBundle(std::string_view bundle);
    void FillSoundCatalogue();
    // A clip from the open sound bundle; path below "Assets/", extension included.
    engine::AudioClipPtr LoadModClip(std::string_view path);
    void FillTextureList();
    // Appends a texture from the open graphics bundle; path below "Assets/".
    void LoadModTexture(std::string_view path);
    // Puts the mod's textures on the registered materials, then loads the mod's room-loading scene.
    void ApplyModTextures();

    void LoadRoomsScene();

    // The folder of one mod: the data folder's "mods/" + name.
    static std::filesystem::path modFolder(std::string_view modName);

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    bool openBundle(std::string_view bundle, std::unique_ptr<engine::Bundle>& into);
};

}  // namespace content
