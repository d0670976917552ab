/*
 * Builds the list of sound clips and gives the file and lookup names of clips and pictures.
 * buildClips joins two sources, the content tables' sound slots and then the table of own clips,
 * and clipAssets keeps the result for the rest of the run. Picture paths come straight from the
 * content tables. Names are cut from paths here alone, so the same path and slot give the same
 * name everywhere.
 */
#include "builtin/asset_manifest.hpp"

#include "content/lookup/sound_slots.hpp"
#include "content/lookup/texture_paths.hpp"

namespace builtin {
namespace {

// With a count of 3, "SFX/Character/D9341/Breath" stands for Breath1, Breath2 and Breath3. A count
// of 1 would still add the number, so 0 is the only way to use a path unchanged.
struct OwnClips {
    std::string_view slot;
    std::string_view path;
    int count;  // 0: the path as it is; n: the path numbered 1..n
};

// Slots a mod's bundle never fills. Names carry what the game searches for ("Corpse").
constexpr OwnClips kOwnClips[] = {
    {"ScannerUse", "SFX/Interact/ScannerUse", 0},
    {"ScannerFailed", "SFX/Interact/ScannerFailed", 0},
    {"BulletMissSFX", "SFX/General/BulletMiss", 0},
    {"BullethitSFX", "SFX/General/BulletHit", 0},
    {"Use914SFX", "SFX/ZEV/914/Use", 0},
    {"RadioBuzz", "SFX/Radio/buzz", 0},
    {"OldManCorrosionSFX", "SFX/ZEV/106/Corrosion", 3},
    {"OldManLaughSFX", "SFX/ZEV/106/Laugh", 0},
    {"OldManWallDecaySFX", "SFX/ZEV/106/WallDecay", 3},
    {"BreathSFX", "SFX/Character/D9341/Breath", 3},
    {"GasBreathSFX", "SFX/Character/D9341/GasBreath", 3},
    {"ZEV970", "SFX/ZEV/970/Corpse", 2},
    {"ZEV1162NostalgiaCancer", "SFX/ZEV/1162/NostalgiaCancer", 3},
    {"mtfClassDSFX", "SFX/Character/MTF/ClassD", 3},
    {"mtfSearchingSFX", "SFX/Character/MTF/Searching", 3},
    {"mtfTargetLostSFX", "SFX/Character/MTF/TargetLost", 3},
    {"mtfThereHeIsSFX", "SFX/Character/MTF/ThereHeIs", 3},
    {"mtfZEV173ContSFX", "SFX/Character/MTF/173/Cont", 3},
};

std::vector<ClipAsset> buildClips() {
    std::vector<ClipAsset> clips;
    for (const content::SoundSlot& slot : content::soundSlots())
        for (const std::string& path : slot.paths)
            clips.push_back({std::string(slot.name), path, clipName(slot.name, path)});
    for (const OwnClips& own : kOwnClips) {
        if (own.count == 0) {
            clips.push_back({std::string(own.slot), std::string(own.path), clipName(own.slot, own.path)});
            continue;
        }
        for (int n = 1; n <= own.count; ++n) {
            std::string path = std::string(own.path) + std::to_string(n);
            clips.push_back({std::string(own.slot), path, clipName(own.slot, path)});
        }
    }
    return clips;
}

std::string_view lastPiece(std::string_view path) {
    // "SFX/Radio/buzz" gives "buzz", and a path without a slash is returned whole. The result is a
    // view into the argument and lives no longer than its text.
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

const std::vector<ClipAsset>& clipAssets() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<ClipAsset> clips = buildClips();
    return clips;
}

const std::vector<std::string>& textureAssets() { return content::modTexturePaths(); }

std::string clipFile(std::string_view path) { return std::string(path) + ".wav"; }
// The ending is added, not swapped: "GFX/map/metal.jpg" is stored as "GFX/map/metal.jpg.png".
std::string textureFile(std::string_view path) { return std::string(path) + ".png"; }
std::string clipName(std::string_view slot, std::string_view path) {
    std::string name(lastPiece(path));
    if (slot == "Music") name += ".ogg";
    return name;
}
std::string textureName(std::string_view path) { return std::string(lastPiece(path)); }

}  // namespace builtin
