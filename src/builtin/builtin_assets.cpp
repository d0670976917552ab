/*
 * Loads the listed clips and pictures from a folder into memory and hands them on to the content
 * set. load goes through the manifest's two lists, and a file that can't be read or decoded is
 * noted as a problem and skipped, so the rest still loads. texture and addTo then work on what
 * load kept, so before it they find nothing.
 */
#include "builtin/builtin_assets.hpp"

#include <map>

#include "builtin/asset_manifest.hpp"
#include "engine/audio/decode.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/image_decode.hpp"

namespace builtin {
namespace {

// Far above what the generator writes; a file this large is not ours.
constexpr std::size_t kMaxClipBytes = 16u << 20;
// This is 8 MiB for the file as stored; the pixel limit below bounds the decoded picture
// separately.
constexpr std::size_t kMaxPictureBytes = 8u << 20;
constexpr std::size_t kMaxPicturePixels = 1024 * 1024;

}  // namespace

void BuiltinAssets::load(const std::filesystem::path& folder) {
    // Clearing first makes a second load replace the earlier result and its problems.
    clips_.clear();
    textures_.clear();
    problems_.clear();
    std::map<std::string, engine::AudioClipPtr> byPath;  // one clip for every slot that lists its path
    for (const ClipAsset& asset : clipAssets()) {
        // A new path starts as null here. On a failure it stays null, so another slot with the
        // same path tries the file again and notes the problem again.
        engine::AudioClipPtr& clip = byPath[asset.path];
        if (!clip) {
            const std::string file = clipFile(asset.path);
            auto read = engine::files::readFile(folder / file, kMaxClipBytes);
            if (!read.bytes) {
                problems_.push_back(file + ": " + read.error);
                continue;
            }
            auto decoded = engine::decodeAudioClip(*read.bytes, asset.name);
            if (!decoded.clip) {
                problems_.push_back(file + ": " + decoded.error);
                continue;
            }
            clip = std::move(decoded.clip);
        }
        clips_.push_back({asset.slot, clip});
    }
    for (const std::string& path : textureAssets()) {
        const std::string file = textureFile(path);
        auto read = engine::files::readFile(folder / file, kMaxPictureBytes);
        if (!read.bytes) {
            problems_.push_back(file + ": " + read.error);
            continue;
        }
        auto decoded = engine::decodeImage(*read.bytes, textureName(path), kMaxPicturePixels);
        if (!decoded.texture) {
            problems_.push_back(file + ": " + decoded.error);
            continue;
        }
        textures_.push_back(std::move(decoded.texture));
    }
}

engine::TexturePtr BuiltinAssets::texture(std::string_view name) const {
    // The first picture with the name wins; null when there is none.
    for (const engine::TexturePtr& t : textures_)
        if (t->name == name) return t;
    return nullptr;
}

void BuiltinAssets::addTo(content::BuiltinContent& into) const {
    // Clips go over in manifest order, and one clip is added once for each slot that lists it.
    for (const SlotClip& entry : clips_) into.addClip(entry.slot, entry.clip);
    for (const engine::TexturePtr& t : textures_) into.addTexture(t);
}

}  // namespace builtin
