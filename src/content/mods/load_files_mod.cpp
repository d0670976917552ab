// Reading an installed mod: the sound catalogue and the texture list are
// filled from the mod's two bundles, then the mod's textures go onto the
// registered materials. The bundles are read and decoded on the background
// worker, one after the other; each result is filled in at a frame start.
#include <array>

#include "content/lookup/load_files.hpp"
#include "content/lookup/sound_slots.hpp"
#include "content/lookup/texture_paths.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"

namespace content {

namespace {

constexpr std::array<const char*, 2> kBundles = {"sfx", "gfx"};
constexpr std::size_t kSounds = 0;

// Every clip the catalogue takes from a sound bundle, slot by slot in table
// order: the first path of a single slot, every path of a list.
template <class Visit>
void forEachSoundAsset(Visit&& visit) {
    for (const SoundSlot& slot : soundSlots()) {
        if (slot.paths.empty()) continue;
        if (slot.single) {
            visit(slot, slot.paths.front());
            continue;
        }
        for (const std::string& path : slot.paths) visit(slot, path);
    }
}

}  // namespace

void LoadFiles::ResetModSounds() {
    GameModSounds& sounds = SelectedMod.sounds;
    for (const SoundSlot& slot : soundSlots()) {
        if (slot.list) (sounds.*slot.list).clear();
        // These three keep their clips until the refill assigns them anew.
        else if (slot.name != "DoorCheckpoint" && slot.name != "blackOut" && slot.name != "room049Spawn")
            sounds.*slot.single = nullptr;
    }
    if (readJob_) readJob_->cancel();
    readJob_.reset();
    decodedBytes_ = 0;
    LoadModBundle("sfx");
}

void LoadFiles::LoadModBundle(std::string_view bundle) {
    // The name comes from the stored settings: it must stay one folder inside the mods folder.
    if (!engine::files::isSafeFileName(SelectedMod.modName)) {
        engine::logError("Mod name '" + SelectedMod.modName + "' is not a folder name; nothing is read");
        return;
    }
    checkBundles(bundle, 0);
}

void LoadFiles::checkBundles(std::string_view asked, std::size_t from) {
    const std::filesystem::path folder = modFolder(SelectedMod.modName);
    for (std::size_t i = from; i < kBundles.size(); ++i) {
        if (!engine::files::fileExists(folder / kBundles[i])) {
            notLoadedBundles.emplace_back(kBundles[i]);
            continue;
        }
        if (asked == kBundles[i]) return readBundle(i);
    }
    if (!notLoadedBundles.empty() && onBundlesQueued) onBundlesQueued();
}

void LoadFiles::readBundle(std::size_t index) {
    const bool sounds = index == kSounds;
    std::vector<std::string> assets;
    if (sounds)
        forEachSoundAsset([&](const SoundSlot&, const std::string& path) {
            assets.push_back("Assets/" + path + fileExtensionAudio);
        });
    else
        for (const std::string& path : modTexturePaths()) assets.push_back("Assets/" + path);

    engine::Handle<LoadFiles> self(this);
    readJob_ = engine::backgroundWork(world()).run<ModBundleRead>(
        [file = modFolder(SelectedMod.modName) / kBundles[index], kind = sounds ? ModAssetKind::Clip : ModAssetKind::Picture,
         assets = std::move(assets), limits = ModDecodeLimits::fromSettings(engine::Settings::global()),
         before = decodedBytes_](const engine::BackgroundWork::Job& job) {
            return readModBundle(file, kind, assets, limits, before, job);
        },
        [self, index](ModBundleRead& read) {
            if (LoadFiles* lf = self.get()) lf->world().guarded(*lf, "LoadModBundle", [&] { lf->bundleRead(index, read); });
        });
}

void LoadFiles::bundleRead(std::size_t index, ModBundleRead& read) {
    readJob_.reset();
    for (const std::string& line : read.warnings) engine::logWarning(line);
    for (const std::string& line : read.errors) engine::logError(line);
    if (!read.openError.empty()) {
        engine::logError("Mod '" + SelectedMod.modName + "': the " + kBundles[index] +
                         " bundle cannot be read: " + read.openError);
        notLoadedBundles.emplace_back(kBundles[index]);
        // The bundles after it are still looked for, so one pass queues every missing one.
        return checkBundles(kBundles[index], index + 1);
    }
    decodedBytes_ = read.decodedBytes;
    if (index == kSounds) return FillSoundCatalogue(read.clips);
    FillTextureList(std::move(read.textures));
}

void LoadFiles::FillSoundCatalogue(const std::vector<engine::AudioClipPtr>& clips) {
    fillingSounds = &SelectedMod.sounds;
    std::size_t next = 0;
    forEachSoundAsset([&](const SoundSlot& slot, const std::string&) {
        engine::AudioClipPtr clip = next < clips.size() ? clips[next] : nullptr;
        ++next;
        if (slot.single)
            fillingSounds->*slot.single = std::move(clip);
        else
            (fillingSounds->*slot.list).push_back(std::move(clip));
    });
    LoadModBundle("gfx");
}

void LoadFiles::FillTextureList(std::vector<engine::TexturePtr> textures) {
    for (engine::TexturePtr& texture : textures) SelectedMod.textures.push_back(std::move(texture));
    ApplyModTextures();
}

void LoadFiles::ApplyModTextures() {
    // Every texture of the record's name is applied in turn, so the last one in the list stays.
    for (const GameTextures& record : materials)
        for (const engine::TexturePtr& texture : SelectedMod.textures) {
            if (!texture || texture->name != record.textureName) continue;
            for (const engine::MaterialPtr& material : record.materials)
                if (material) material->mainTexture = texture;
        }
    world().loadScene("RoomsLoadMod");
}

void LoadFiles::onDestroy() {
    if (readJob_) readJob_->cancel();
}

}  // namespace content
