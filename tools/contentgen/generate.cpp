/*
 * Turns the rule files into pictures and clips on disk. The Generator is loaded once, then maps a
 * path to a texture or clip through its rule and a seed hashed from the path, so a result does not
 * depend on the order of the work. generateAll gathers the manifest's paths into one job list and
 * shares it among threads, which read the same const Generator and meet only at an atomic index
 * and a locked report. Loading must therefore be finished before generateAll starts.
 */
#include "contentgen/generate.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "builtin/asset_manifest.hpp"
#include "contentgen/sound_families.hpp"
#include "contentgen/texture_styles.hpp"
#include "engine/audio/decode.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/image_encode.hpp"

namespace contentgen {
namespace {

constexpr std::size_t kMaxRulesBytes = 1u << 20;

bool readText(const std::filesystem::path& path, std::string& out, std::string* error) {
    auto read = engine::files::readFile(path, kMaxRulesBytes);
    if (!read.bytes) {
        if (error) *error = path.string() + ": " + read.error;
        return false;
    }
    out = std::move(*read.bytes);
    return true;
}

bool endsWith(std::string_view s, std::string_view tail) {
    // The size test comes first because the unsigned subtraction would wrap for a tail longer than
    // the text.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

std::filesystem::path defaultFontFile() { return CONTENTGEN_DEFAULT_FONT; }

std::uint64_t pathSeed(std::string_view path) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (char c : path) {
        // Without the cast, bytes above 127 would sign-extend where char is signed and give other
        // seeds there.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

bool Generator::load(const std::filesystem::path& assets, const std::filesystem::path& fontFile, std::string* error) {
    std::string text, why;
    if (!readText(assets / "contentgen" / "textures.json", text, error)) return false;
    auto t = parseTextureRules(text, &why);
    if (!t) {
        if (error) *error = "textures.json: " + why;
        return false;
    }
    if (!readText(assets / "contentgen" / "sounds.json", text, error)) return false;
    auto s = parseSoundRules(text, &why);
    if (!s) {
        if (error) *error = "sounds.json: " + why;
        return false;
    }
    // Both files have parsed by now, so a bad sounds.json leaves the earlier rules of both kinds
    // in place. A font failure below still returns false, but with the new rules already stored.
    textures = std::move(*t);
    sounds = std::move(*s);
    return font.load(fontFile, error);
}

engine::Texture Generator::texture(std::string_view path) const {
    static const TextureRule plain{.style = "solid"};
    const TextureRule* rule = textures.find(path);
    if (!rule) rule = &plain;
    std::vector<std::string> lines;
    for (const std::string& line : rule->text) lines.push_back(expandText(line, path));
    Canvas canvas = paintTexture(*rule, pathSeed(path), lines, font);
    engine::Texture out = canvas.toTexture(builtin::textureName(path));
    // Alpha is every fourth byte from index 3 (3, 7, 11 and so on); 255 makes the pixel opaque.
    if (!endsWith(path, ".png"))  // only PNG pictures keep transparency
        for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return out;
}

engine::AudioClip Generator::clip(std::string_view path) const {
    static const SoundRule quiet{.family = "click", .level = 0.05f};
    const SoundRule* rule = sounds.find(path);
    engine::AudioClip out;
    out.name = builtin::clipName("", path);  // the file keeps no name; the loader names the clip by its slot
    out.channels = 1;
    out.frequency = kSampleRate;
    // The search is case-sensitive and matches anywhere in the path, folders included.
    out.samples = synthesize(rule ? *rule : quiet, pathSeed(path), path.find("Close") != std::string_view::npos);
    return out;
}

GenerateReport generateAll(const Generator& generator, const std::filesystem::path& out) {
    struct Job {
        std::string path;
        bool picture;
    };
    std::vector<Job> jobs;
    std::set<std::string> seen;  // a path listed twice is one file, serving every slot that lists it
    for (const std::string& path : builtin::textureAssets())
        if (seen.insert(path).second) jobs.push_back({path, true});
    // The set is shared with the pictures, so a path already queued as a picture is not queued
    // again as a clip.
    for (const builtin::ClipAsset& asset : builtin::clipAssets())
        if (seen.insert(asset.path).second) jobs.push_back({asset.path, false});

    GenerateReport report;
    std::mutex reportLock;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to one thread; a thread stops at its first index
        // past the end.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            std::string file, bytes, error;
            if (job.picture) {
                file = builtin::textureFile(job.path);
                bytes = engine::encodePng(generator.texture(job.path));
                if (bytes.empty()) error = "could not encode";
            } else {
                file = builtin::clipFile(job.path);
                engine::ClipEncodeResult wav =
                    engine::encodeAudioClip(generator.clip(job.path), engine::AudioFileType::Wav);
                bytes = std::move(wav.bytes);
                error = wav.error;
            }
            std::filesystem::path target = out / file;
            // The first error skips the later steps, so a failed encode writes nothing.
            if (error.empty() && !engine::files::createFolder(target.parent_path())) error = "cannot make its folder";
            if (error.empty()) engine::files::writeFileAtomic(target, bytes, &error);
            // Taken only after encoding and writing, so the slow work runs in parallel.
            std::lock_guard lock(reportLock);
            if (!error.empty()) {
                report.errors.push_back(file + ": " + error);
            } else {
                ++(job.picture ? report.textures : report.clips);
            }
        }
    };
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works too: 8 reported threads give 7 extra, and a
    // reported 0 gives 1.
    for (unsigned t = 1; t < std::max(2u, std::thread::hardware_concurrency()); ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    // Threads finish in varying order; sorting keeps the error list stable between runs.
    std::sort(report.errors.begin(), report.errors.end());
    return report;
}

}  // namespace contentgen
