/*
 * Checks how a mod bundle is read into clips and textures within limits on size. The tests write a
 * bundle file into a ModSandbox and have readModBundle decode the named assets from it, given the
 * bytes that the mod has already used. The returned decodedBytes carries on from that number, so a
 * later bundle is measured against what is left. An asset past a limit is skipped with an error
 * line and the rest is still read. The last test goes through LoadFiles, where the limit comes
 * from the settings and covers sounds and pictures together.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "testkit/content/content_fixtures.hpp"
#include "content/mods/mod_bundle_read.hpp"
#include "content/lookup/texture_paths.hpp"
#include "engine/audio/decode.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"

using namespace content;
using fixtures::Entries;

namespace {

// A mono WAV that decodes to `samples` floats.
std::string wavOf(std::size_t samples) {
    engine::AudioClip clip;
    clip.frequency = 8000;
    clip.samples.assign(samples, 0.25f);
    return engine::encodeAudioClip(clip, engine::AudioFileType::Wav).bytes;
}

// The first bytes of a PNG whose header claims a size: enough to be measured, nothing to decode.
std::string pngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
    // 33 bytes are the PNG signature (8) and the whole header chunk (25), so width starts at byte
    // 16 and height at byte 20.
    std::string png = fixtures::pngBytes(1, 1).substr(0, 33);
    for (int i = 0; i < 4; ++i) {
        // Highest byte first: 8192 becomes 0, 0, 32, 0.
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

std::vector<std::string> namesOf(const ModBundleRead& read) {
    std::vector<std::string> out;
    // A clip that was missing or refused keeps its place as null and shows as "-"; a refused
    // picture is left out of the list.
    for (auto& c : read.clips) out.push_back(c ? c->name : "-");
    for (auto& t : read.textures) out.push_back(t->name);
    return out;
}

bool mentions(const std::vector<std::string>& lines, const std::string& fragment) {
    for (auto& line : lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

class ModBundleReading : public ::testing::Test {
protected:
    ModBundleRead read(ModAssetKind kind, const Entries& entries, const std::vector<std::string>& assets,
                       const ModDecodeLimits& limits, std::size_t before = 0) {
        // The same file name serves each call, so a new case overwrites the bundle of the last.
        sandbox.writeBundle("bundle", entries);
        engine::BackgroundWork::Job job;
        return readModBundle(sandbox.modFolder() / "bundle", kind, assets, limits, before, job);
    }
    fixtures::ModSandbox sandbox;
};

TEST_F(ModBundleReading, AssetsAreDecodedOnlyWithinWhatTheModMayStillTake) {
    ModDecodeLimits limits;
    limits.maxDecodedBytes = 10000;
    // Decoded samples are floats of 4 bytes, so each clip takes 4000: two make 8000, and a third
    // would make 12000, past the 10000.
    const Entries clips = {{"a.mp3", wavOf(1000)}, {"b.mp3", wavOf(1000)}, {"c.mp3", wavOf(1000)}};
    // 20 by 20 pixels at 4 bytes take 1600 each. From 7000 the first picture reaches 8600 and
    // fits; the second would reach 10200.
    const Entries pictures = {{"a.png", fixtures::pngBytes(20, 20)}, {"b.png", fixtures::pngBytes(20, 20)}};
    struct Case {
        const char* what;
        ModAssetKind kind;
        Entries entries;
        std::vector<std::string> assets;
        std::size_t before;
        std::vector<std::string> read;
        std::size_t after;
        const char* skipped;  // the asset refused for the allowance, if one is
    };
    // "gone.mp3" is not in the bundle: it leaves a null and adds neither bytes nor an error.
    const Case cases[] = {
        {"clips that fit", ModAssetKind::Clip, clips, {"a.mp3", "b.mp3", "gone.mp3"}, 0, {"a.mp3", "b.mp3", "-"}, 8000, nullptr},
        {"a clip past it", ModAssetKind::Clip, clips, {"a.mp3", "b.mp3", "c.mp3"}, 0, {"a.mp3", "b.mp3", "-"}, 8000, "c.mp3"},
        {"what the sounds took counts", ModAssetKind::Clip, clips, {"a.mp3"}, 7000, {"-"}, 7000, "a.mp3"},
        {"pictures that fit", ModAssetKind::Picture, pictures, {"a.png", "b.png"}, 0, {"a.png", "b.png"}, 3200, nullptr},
        {"a picture past it", ModAssetKind::Picture, pictures, {"a.png", "b.png"}, 7000, {"a.png"}, 8600, "b.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModBundleRead got = read(c.kind, c.entries, c.assets, limits, c.before);
        EXPECT_TRUE(got.openError.empty()) << got.openError;
        EXPECT_EQ(namesOf(got), c.read);
        EXPECT_EQ(got.decodedBytes, c.after);
        if (c.skipped) {
            ASSERT_EQ(got.errors.size(), 1u);
            EXPECT_NE(got.errors[0].find(std::string(c.skipped) + " skipped: it would take the mod past the 10000 bytes"),
                      std::string::npos)
                << got.errors[0];
        } else {
            EXPECT_TRUE(got.errors.empty()) << got.errors.front();
        }
    }
}

TEST_F(ModBundleReading, APictureLargerThanADisplayNeedsIsRefusedUndecoded) {
    ModDecodeLimits limits;  // the defaults
    ModBundleRead got = read(ModAssetKind::Picture,
                             {{"wide.png", pngHeaderClaiming(8192, 8192)}, {"fits.png", fixtures::pngBytes(4, 4)}},
                             {"wide.png", "fits.png"}, limits);
    EXPECT_EQ(namesOf(got), std::vector<std::string>{"fits.png"});
    EXPECT_TRUE(mentions(got.errors, "wide.png skipped: 8192x8192 pixels, more than the 4096 a side a display needs"));
    // Only the 4 by 4 picture counts, at 4 bytes a pixel; the refused one adds nothing.
    EXPECT_EQ(got.decodedBytes, 64u);
}

TEST_F(ModBundleReading, ABundleThatDoesNotOpenYieldsOnlyWhy) {
    sandbox.writeRaw("bundle", "PK but nothing more");
    engine::BackgroundWork::Job job;
    ModBundleRead got = readModBundle(sandbox.modFolder() / "bundle", ModAssetKind::Clip, {"a.mp3"}, {}, 5, job);
    EXPECT_FALSE(got.openError.empty());
    EXPECT_TRUE(got.clips.empty());
    // The 5 bytes passed in come back unchanged, so a failed open takes nothing from the
    // allowance.
    EXPECT_EQ(got.decodedBytes, 5u);
}

// The allowance covers the whole mod: what its sounds take is gone for its pictures.
TEST(ModDecodeAllowance, TheStoredLimitSpansBothBundlesOfALoad) {
    fixtures::ModSandbox sandbox;
    const auto store = std::filesystem::temp_directory_path() / ("facility-allowance-" + std::to_string(::getpid()));
    engine::Settings::resetGlobal(store);
    // 1 MiB is 1048576 bytes: the sound's 800000 fit, but with the picture's 360000 the total of
    // 1160000 does not.
    engine::Settings::global().setInt("modMaxDecodedMiB", 1);
    fixtures::ContentWorld content;
    content.world.registerScene("RoomsLoadMod", [](engine::World&) {});
    sandbox.writeBundle("sfx", {{"Assets/SFX/Door/DoorOpen1.mp3", wavOf(200000)}});  // 800,000 bytes decoded
    const std::string picture = modTexturePaths().front();
    sandbox.writeBundle("gfx", {{"Assets/" + picture, fixtures::pngBytes(300, 300)}});  // 360,000 more
    engine::LogCapture log;
    engine::QuietStderr quiet;

    content.files.ResetModSounds();
    content.finishReading();

    ASSERT_TRUE(content.files.SelectedMod.sounds.OpenDoorSFX.at(0));
    EXPECT_TRUE(content.files.SelectedMod.textures.empty());
    EXPECT_TRUE(log.contains("Mod texture Assets/" + picture + " skipped: it would take the mod past the 1 MiB"));
    EXPECT_EQ(content.world.sceneName(), "RoomsLoadMod");  // the load still goes on
    engine::Settings::resetGlobal(store.string() + "-unused");
    std::filesystem::remove(store);
}

}  // namespace
