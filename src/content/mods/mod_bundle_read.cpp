/*
 * Opens a mod's bundle and turns the entries asked for into clips or textures, keeping a running
 * total of decoded bytes. The total starts at what the mod's earlier bundles took, grows with each
 * asset that decodes, and decides whether the next one still fits. One asset that fails costs a
 * line in the error list and the loop goes on, while a failure to open the bundle, or an
 * exception, leaves just an open error. The job is asked between assets whether it was cancelled,
 * so a decode already begun runs to its end.
 */
#include "content/mods/mod_bundle_read.hpp"

#include <algorithm>
#include <optional>

#include "engine/audio/decode.hpp"
#include "engine/platform/bundle.hpp"
#include "engine/platform/settings.hpp"
#include "engine/render/image_decode.hpp"

namespace content {

namespace {

constexpr std::size_t kBytesPerPixel = 4;
constexpr std::size_t kMiB = std::size_t{1} << 20;

std::string lastSegment(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string sizeText(std::size_t bytes) {
    // Whole multiples read as MiB, so 402653184 gives "384 MiB"; anything else, zero included, is
    // given in bytes, so that no rounding hides how close a total is to the limit.
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

// Decodes the assets of one bundle, each only if what it takes once decoded still fits.
class AssetReader {
public:
    AssetReader(const engine::Bundle& bundle, const ModDecodeLimits& limits, ModBundleRead& out)
        : bundle_(bundle), limits_(limits), out_(out) {}

    engine::AudioClipPtr clip(const std::string& asset) {
        auto bytes = read(asset);
        if (!bytes) return nullptr;
        // The std::min keeps this unsigned subtraction from wrapping when the total is already
        // past the limit: what is left is then 0. With 384 MiB allowed and 380 MiB used, 4 MiB are
        // left, which is 1048576 float samples.
        const std::size_t left = limits_.maxDecodedBytes - std::min(limits_.maxDecodedBytes, out_.decodedBytes);
        const std::size_t allowedSamples = std::min(engine::kMaxClipSamples, left / sizeof(float));
        auto decoded = engine::decodeAudioClip(*bytes, lastSegment(asset), allowedSamples);
        if (!decoded.clip) {
            // Two ceilings meet in allowedSamples. Only when the mod's remaining allowance was the
            // lower one is the allowance to blame; otherwise the decoder's own message is
            // reported.
            if (decoded.tooLong && allowedSamples < engine::kMaxClipSamples)
                return skip("Mod clip " + asset, pastAllowance());
            return skip("Mod clip " + asset, decoded.error);
        }
        out_.decodedBytes += decoded.clip->samples.size() * sizeof(float);
        return decoded.clip;
    }

    engine::TexturePtr picture(const std::string& asset) {
        auto bytes = read(asset);
        if (!bytes) return nullptr;
        if (auto size = engine::readImageSize(*bytes); size && size->width > 0 && size->height > 0) {
            if (size->width > limits_.maxPictureSide || size->height > limits_.maxPictureSide)
                return skip("Mod texture " + asset, std::to_string(size->width) + "x" + std::to_string(size->height) +
                                                        " pixels, more than the " +
                                                        std::to_string(limits_.maxPictureSide) + " a side a display needs");
            // A 2048x1024 picture costs 2097152 pixels times 4, or 8 MiB. The side check above
            // comes first and bounds both factors of this product.
            const std::size_t cost = std::size_t(size->width) * std::size_t(size->height) * kBytesPerPixel;
            if (out_.decodedBytes + cost > limits_.maxDecodedBytes) return skip("Mod texture " + asset, pastAllowance());
        }
        const auto side = static_cast<std::size_t>(limits_.maxPictureSide);
        // The decoder is held to a pixel count as well, 16777216 for a side of 4096, which also
        // covers an image whose size could not be read beforehand.
        auto decoded = engine::decodeImage(*bytes, lastSegment(asset), side * side);
        if (!decoded.texture) return skip("Mod texture " + asset, decoded.error);
        out_.decodedBytes += decoded.texture->rgba.size();
        return decoded.texture;
    }

private:
    std::optional<std::string> read(const std::string& asset) {
        // An absent entry returns without an error line, whereas one that is present but
        // unreadable adds one; the callers see an empty result in both cases.
        if (!bundle_.contains(asset)) return std::nullopt;
        auto read = bundle_.read(asset);
        if (!read.bytes) out_.errors.push_back("Mod asset skipped: " + read.error);
        return std::move(read.bytes);
    }

    // Returning nullptr_t lets clip() and picture() log and return in one statement, although
    // their pointer types differ.
    std::nullptr_t skip(const std::string& what, const std::string& why) {
        out_.errors.push_back(what + " skipped: " + why);
        return nullptr;
    }

    std::string pastAllowance() const {
        return "it would take the mod past the " + sizeText(limits_.maxDecodedBytes) +
               " its clips and pictures may take once decoded (" + sizeText(out_.decodedBytes) + " so far)";
    }

    const engine::Bundle& bundle_;
    const ModDecodeLimits& limits_;
    ModBundleRead& out_;
};

}  // namespace

ModDecodeLimits ModDecodeLimits::fromSettings(const engine::Settings& s) {
    ModDecodeLimits l;
    // The setting counts MiB while the field counts bytes: the default goes in as 384, and a
    // stored 512 comes out as 536870912.
    l.maxDecodedBytes = std::size_t(s.getPositiveInt("modMaxDecodedMiB", static_cast<int>(l.maxDecodedBytes / kMiB))) * kMiB;
    l.maxPictureSide = s.getPositiveInt("modMaxPictureSide", l.maxPictureSide);
    return l;
}

ModBundleRead readModBundle(const std::filesystem::path& file, ModAssetKind kind, const std::vector<std::string>& assets,
                            const ModDecodeLimits& limits, std::size_t decodedBefore,
                            const engine::BackgroundWork::Job& job) {
    ModBundleRead out;
    out.decodedBytes = decodedBefore;
    try {
        auto opened = engine::Bundle::open(file);
        if (!opened.bundle) {
            out.openError = opened.error;
            return out;
        }
        out.warnings = opened.bundle->refusedEntries();
        AssetReader reader(*opened.bundle, limits, out);
        for (const std::string& asset : assets) {
            if (job.cancelled()) break;  // nobody waits for the rest
            if (kind == ModAssetKind::Clip) {
                // A null clip is pushed too, so that clips[i] belongs to assets[i]; after a
                // cancelled job the list is merely shorter. Textures have no such pairing, and
                // failed ones are left out.
                out.clips.push_back(reader.clip(asset));
            } else if (auto texture = reader.picture(asset)) {
                out.textures.push_back(std::move(texture));
            }
        }
    } catch (const std::exception& e) {
        // Starting from a fresh result drops the clips, pictures and log lines gathered before the
        // exception, so a caller that sees openError finds no half-read bundle beside it.
        out = ModBundleRead{};
        out.openError = e.what();
    }
    return out;
}

}  // namespace content
