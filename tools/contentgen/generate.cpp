#include "contentgen/generate.hpp"

#include <set>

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
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

std::uint64_t pathSeed(std::string_view path) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (char c : path) {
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
    if (!endsWith(path, ".png"))  // only PNG pictures keep transparency
        for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return out;
}

engine::AudioClip Generator::clip(std::string_view path) const {
    static const SoundRule quiet{.family = "click", .level = 0.05f};
    const SoundRule* rule = sounds.find(path);
    engine::AudioClip out;
    out.name = builtin::clipName(path);
    out.channels = 1;
    out.frequency = kSampleRate;
    out.samples = synthesize(rule ? *rule : quiet, pathSeed(path), path.find("Close") != std::string_view::npos);
    return out;
}

GenerateReport generateAll(const Generator& generator, const std::filesystem::path& out) {
    GenerateReport report;
    auto write = [&](const std::string& file, std::string_view bytes, const std::string& why) {
        std::filesystem::path target = out / file;
        std::string error = why;
        if (error.empty() && !engine::files::createFolder(target.parent_path())) error = "cannot make its folder";
        if (error.empty()) engine::files::writeFileAtomic(target, bytes, &error);
        if (!error.empty()) report.errors.push_back(file + ": " + error);
        return error.empty();
    };
    std::set<std::string> done;  // a picture path listed twice is one file
    for (const std::string& path : builtin::textureAssets()) {
        if (!done.insert(path).second) continue;
        std::string png = engine::encodePng(generator.texture(path));
        if (write(builtin::textureFile(path), png, png.empty() ? "could not encode" : "")) ++report.textures;
    }
    done.clear();
    for (const builtin::ClipAsset& asset : builtin::clipAssets()) {
        if (!done.insert(asset.path).second) continue;  // one file serves every slot that lists the path
        engine::ClipEncodeResult wav = engine::encodeAudioClip(generator.clip(asset.path), engine::AudioFileType::Wav);
        if (write(builtin::clipFile(asset.path), wav.bytes, wav.error)) ++report.clips;
    }
    return report;
}

}  // namespace contentgen
