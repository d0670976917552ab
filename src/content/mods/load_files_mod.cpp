// Reading an installed mod: the sound catalogue and the texture list are
// filled from the mod's two bundles, then the mod's textures go onto the
// registered materials.
#include <array>
#include <optional>

#include "content/lookup/load_files.hpp"
#include "content/lookup/sound_slots.hpp"
#include "content/lookup/texture_paths.hpp"
#include "engine/audio/decode.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/image_decode.hpp"

namespace content {

namespace {

// Assets are named after the last segment of their path, extension included.
std::string lastSegment(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Bytes of one asset, or none. A missing asset is no error: a mod replaces as much as it likes.
std::optional<std::string> assetBytes(const engine::Bundle* bundle, const std::string& asset) {
    if (!bundle || !bundle->contains(asset)) return std::nullopt;
    auto read = bundle->read(asset);
    if (!read.bytes) engine::logError("Mod asset skipped: " + read.error);
    return std::move(read.bytes);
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
    LoadModBundle("sfx");
}

bool LoadFiles::openBundle(std::string_view bundle, std::unique_ptr<engine::Bundle>& into) {
    auto opened = engine::Bundle::open(modFolder(SelectedMod.modName) / std::string(bundle));
    if (!opened.bundle) {
        engine::logError("Mod '" + SelectedMod.modName + "': the " + std::string(bundle) +
                         " bundle cannot be read: " + opened.error);
        return false;
    }
    into = std::move(opened.bundle);
    return true;
}

void LoadFiles::LoadModBundle(std::string_view bundle) {
    // The name comes from the stored settings: it must stay one folder inside the mods folder.
    if (!engine::files::isSafeFileName(SelectedMod.modName)) {
        engine::logError("Mod name '" + SelectedMod.modName + "' is not a folder name; nothing is read");
        return;
    }
    const std::filesystem::path folder = modFolder(SelectedMod.modName);
    const std::array<std::pair<const char*, std::unique_ptr<engine::Bundle> GameMod::*>, 2> bundles{
        {{"sfx", &GameMod::SFX}, {"gfx", &GameMod::GFX}}};
    for (auto& [name, member] : bundles) {
        if (!engine::files::fileExists(folder / name)) {
            notLoadedBundles.emplace_back(name);
            continue;
        }
        if (bundle != name) continue;
        if (openBundle(name, SelectedMod.*member)) {
            if (member == &GameMod::SFX)
                FillSoundCatalogue();
            else
                FillTextureList();
            return;
        }
        notLoadedBundles.emplace_back(name);
    }
}

engine::AudioClipPtr LoadFiles::LoadModClip(std::string_view path) {
    const std::string asset = "Assets/" + std::string(path);
    auto bytes = assetBytes(SelectedMod.SFX.get(), asset);
    if (!bytes) return nullptr;
    auto decoded = engine::decodeAudioClip(*bytes, lastSegment(path));
    if (!decoded.clip) engine::logError("Mod clip " + asset + " skipped: " + decoded.error);
    return decoded.clip;
}

void LoadFiles::FillSoundCatalogue() {
    fillingSounds = &SelectedMod.sounds;
    for (const SoundSlot& slot : soundSlots()) {
        if (slot.paths.empty()) continue;
        if (slot.single) {
            fillingSounds->*slot.single = LoadModClip(slot.paths.front() + fileExtensionAudio);
            continue;
        }
        auto& list = fillingSounds->*slot.list;
        for (const std::string& path : slot.paths) list.push_back(LoadModClip(path + fileExtensionAudio));
    }
    SelectedMod.SFX.reset();
    LoadModBundle("gfx");
}

void LoadFiles::LoadModTexture(std::string_view path) {
    const std::string asset = "Assets/" + std::string(path);
    auto bytes = assetBytes(SelectedMod.GFX.get(), asset);
    if (!bytes) return;
    auto decoded = engine::decodeImage(*bytes, lastSegment(path));
    if (!decoded.texture) {
        engine::logError("Mod texture " + asset + " skipped: " + decoded.error);
        return;
    }
    SelectedMod.textures.push_back(std::move(decoded.texture));
}

void LoadFiles::FillTextureList() {
    for (const std::string& path : modTexturePaths()) LoadModTexture(path);
    SelectedMod.GFX.reset();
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

}  // namespace content
