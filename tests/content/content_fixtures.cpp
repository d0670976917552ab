/*
 * Builds the small sounds, pictures and mod folders that the content tests run on. A short
 * generated tone and flat-coloured textures serve as ready assets and, through the engine's
 * encoders, as file bytes. ModSandbox points the engine's data folder at a temporary directory for
 * as long as it lives, and bundles written through it land in its mod's folder there. ContentWorld
 * holds a LoadFiles owner, whose reading a test drives with finishReading().
 */
#include "testkit/content/content_fixtures.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/audio/decode.hpp"
#include "engine/platform/bundle.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/image_encode.hpp"

namespace fixtures {

namespace {

engine::AudioClip shortTone() {
    engine::AudioClip c;
    c.frequency = 8000;
    // A sawtooth that repeats every 8 samples, from -0.5 up to 0.375; 80 samples at 8000 Hz last
    // 10 ms.
    for (int i = 0; i < 80; ++i) c.samples.push_back(static_cast<float>(i % 8) / 8.0f - 0.5f);
    return c;
}

}  // namespace

std::string wavBytes() { return engine::encodeAudioClip(shortTone(), engine::AudioFileType::Wav).bytes; }
std::string oggBytes() { return engine::encodeAudioClip(shortTone(), engine::AudioFileType::Ogg).bytes; }

std::string pngBytes(int width, int height) {
    engine::Texture t;
    t.width = width;
    t.height = height;
    t.rgba.assign(static_cast<std::size_t>(width * height * 4), 200);
    return engine::encodePng(t);
}

engine::AudioClipPtr clip(std::string name) {
    auto c = std::make_shared<engine::AudioClip>(shortTone());
    c->name = std::move(name);
    return c;
}

engine::TexturePtr texture(std::string name, int width, int height) {
    auto t = std::make_shared<engine::Texture>();
    t->name = std::move(name);
    t->width = width;
    t->height = height;
    t->rgba.assign(static_cast<std::size_t>(width * height * 4), 0);
    return t;
}

// The process id and test name keep parallel runs apart, so a sandbox must be made while a test is
// running. The old data folder is read before set() replaces it.
ModSandbox::ModSandbox(std::string mod) : mod_(std::move(mod)), previous_(engine::DataFolder::path()) {
    root_ = fs::temp_directory_path() / ("facility-content-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "mods" / mod_);
    engine::DataFolder::set(root_);
}

ModSandbox::~ModSandbox() {
    // Put back first, so the data folder does not point at a deleted directory.
    engine::DataFolder::set(previous_);
    fs::remove_all(root_);
}

fs::path ModSandbox::modFolder() const { return root_ / "mods" / mod_; }

void ModSandbox::writeBundle(const std::string& bundle, const Entries& entries) const {
    engine::BundleWriter writer;
    for (auto& [name, bytes] : entries) writer.addBytes(name, bytes);
    std::string error;
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(writer.commit(modFolder() / bundle, &error)) << error;
}

void ModSandbox::writeRaw(const std::string& bundle, const std::string& bytes) const {
    ASSERT_TRUE(engine::files::writeFileAtomic(modFolder() / bundle, bytes));
}

std::string ModSandbox::readRaw(const std::string& bundle) const {
    // A file that cannot be read gives the same empty string as an empty one.
    return engine::files::readFile(modFolder() / bundle).bytes.value_or("");
}

ContentWorld::ContentWorld() : files(world.createObject("ContentOwner").addComponent<content::LoadFiles>()) {
    files.SelectedMod.modName = "testmod";
    // What a mod start makes of the default extension.
    files.fileExtensionAudio = ".mp3";
}

void ContentWorld::finishReading() {
    // Gives up after 8 frames without a failure, so callers check the result themselves.
    for (int frame = 0; frame < 8 && files.readingBundle(); ++frame) world.runFrames(1);
}

}  // namespace fixtures
