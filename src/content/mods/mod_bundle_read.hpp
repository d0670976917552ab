#pragma once
// Reading one bundle of a mod away from the frame: the worker opens it, reads
// and decodes every asset asked for within what the mod may still decode, and
// hands back the clips or pictures with the lines for the log. A bundle of a
// few kilobytes may claim gigabytes once decoded, so each asset's decoded size
// is known and counted before it is decoded.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/background_work.hpp"

namespace engine {
class Settings;
}

namespace content {

// What one mod may cost once decoded. Stored settings "modMaxDecodedMiB" (all
// its clips and pictures together) and "modMaxPictureSide" (pixels); a missing
// or non-positive value keeps the default.
struct ModDecodeLimits {
    // The built-in clips and pictures take about 180 MiB so decoded: a mod that
    // replaces them all at their sizes fits twice over.
    std::size_t maxDecodedBytes = std::size_t{384} << 20;
    // No screen shows more of one picture: a 4K display is 3840 pixels across.
    int maxPictureSide = 4096;

    static ModDecodeLimits fromSettings(const engine::Settings& settings);
};

enum class ModAssetKind { Clip, Picture };

struct ModBundleRead {
    std::string openError;  // set when the bundle could not be opened or read; nothing else is then
    std::vector<engine::AudioClipPtr> clips;   // Clip: one per asset asked, null where none was read
    std::vector<engine::TexturePtr> textures;  // Picture: those read, in the order asked
    std::vector<std::string> warnings;         // lines for the log: entries left out of the bundle
    std::vector<std::string> errors;           // lines for the error log: assets skipped, in order
    std::size_t decodedBytes = 0;              // what the mod's assets take so far, this bundle's included
};

// `assets` are entry names ("Assets/SFX/Door/DoorOpen1.mp3"); each clip or
// picture is named after the last piece of its entry name. A missing asset is
// no error: a mod replaces as much as it likes.
ModBundleRead readModBundle(const std::filesystem::path& file, ModAssetKind kind, const std::vector<std::string>& assets,
                            const ModDecodeLimits& limits, std::size_t decodedBefore,
                            const engine::BackgroundWork::Job& job);

}  // namespace content
