#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/lookup/game_mod.hpp"
#include "content/mods/mod_bundle_read.hpp"
#include "engine/core/background_work.hpp"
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
    // A bundle is opened, read and decoded on the background worker; what it
    // yields is filled in at the start of a later frame, and the reading goes
    // on from there: sounds, then textures, then ApplyModTextures.
    //
    // Empties the catalogue and reads the mod's sound bundle again; a reading
    // still under way is dropped.
    void ResetModSounds();
    // Reads the named bundle ("sfx" or "gfx") of the mod; queues every bundle
    // missing from disk, and the asked one if it cannot be read.
    void LoadModBundle(std::string_view bundle);
    // Puts the mod's textures on the registered materials, then loads the mod's room-loading scene.
    void ApplyModTextures();
    // Called when a pass of the reading stops with bundles in the queue: the
    // mod loader fetches them.
    std::function<void()> onBundlesQueued;
    // True while a bundle is being read.
    bool readingBundle() const { return readJob_ != nullptr; }

    void LoadRoomsScene();

    // The folder of one mod: the data folder's "mods/" + name.
    static std::filesystem::path modFolder(std::string_view modName);

    void start() override;
    void onDestroy() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    // Checks the bundles from `from` on, in order, for being on disk, and
    // starts the reading of the asked one.
    void checkBundles(std::string_view asked, std::size_t from);
    void readBundle(std::size_t index);
    void bundleRead(std::size_t index, ModBundleRead& read);
    void FillSoundCatalogue(const std::vector<engine::AudioClipPtr>& clips);
    void FillTextureList(std::vector<engine::TexturePtr> textures);

    engine::BackgroundWork::JobPtr readJob_;
    std::size_t decodedBytes_ = 0;  // what this pass's clips and pictures take
};

}  // namespace content
