/*
 * Encodes generated tones, decodes the bytes again and checks the result: layout, length and
 * sample values for intact files, an error text in place of a clip for damaged or overlong ones.
 * The input comes from the encoder itself, so a failure here can stem from either half of the
 * pair. A parameterised suite repeats the round trip per format, and the plain tests cover damage,
 * the length limit and the clips that the encoder refuses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tone.hpp"
#include "engine/audio/decode.hpp"
#include "engine/platform/log.hpp"

using namespace engine;
using test_audio::tone;

namespace {

struct FormatCase {
    AudioFileType type;
    // Ends up as the test's name suffix, so it must be unique and made of letters, digits or
    // underscores, as googletest demands.
    const char* label;
};

class EveryFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(EveryFormat, RoundTripKeepsLayoutAndLength) {
    for (int channels : {1, 2}) {
        auto original = tone("step", 0.75f, 22050, channels);
        auto encoded = encodeAudioClip(*original, GetParam().type);
        ASSERT_TRUE(encoded.error.empty()) << encoded.error;
        ASSERT_FALSE(encoded.bytes.empty());

        // The clip takes its name from this argument. The tone was called "step", so a name
        // carried over from it would fail below.
        auto decoded = decodeAudioClip(encoded.bytes, "Footsteps/step1");
        ASSERT_TRUE(decoded.clip) << decoded.error;
        EXPECT_EQ(decoded.clip->name, "Footsteps/step1");
        EXPECT_EQ(decoded.clip->channels, channels);
        EXPECT_EQ(decoded.clip->frequency, 22050);
        // Behaviour waits on clip lengths, so even the lossy formats must give the length back.
        EXPECT_NEAR(decoded.clip->length(), 0.75f, 1.0f / 22050) << "channels " << channels;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, EveryFormat,
                         ::testing::Values(FormatCase{AudioFileType::Wav, "wav"}, FormatCase{AudioFileType::Ogg, "ogg"},
                                           FormatCase{AudioFileType::Flac, "flac"}, FormatCase{AudioFileType::Mp3, "mp3"}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST(Decode, WavSamplesSurviveWithinSixteenBitPrecision) {
    auto original = tone("hum", 0.1f, 8000, 2);
    original->samples[0] = 1.0f;  // full scale must clip, not wrap round
    original->samples[1] = -1.0f;
    auto decoded = decodeAudioClip(encodeAudioClip(*original, AudioFileType::Wav).bytes, "hum");
    ASSERT_TRUE(decoded.clip) << decoded.error;
    ASSERT_EQ(decoded.clip->samples.size(), original->samples.size());
    // The tolerance is two 16-bit steps (2/32768): full scale may come back as 32767/32768, while
    // a wrapped sample would be off by nearly 2.
    for (std::size_t i = 0; i < original->samples.size(); ++i)
        ASSERT_NEAR(decoded.clip->samples[i], original->samples[i], 1.0f / 16384) << "sample " << i;
}

// Keeps the leading share of the bytes, rounded down: 0.9 of 1001 bytes leaves 900.
std::string cut(const std::string& bytes, double share) { return bytes.substr(0, static_cast<std::size_t>(bytes.size() * share)); }

TEST(Decode, RefusesDamagedInputWithAnError) {
    auto clip = tone("door", 0.5f, 22050);
    const std::string wav = encodeAudioClip(*clip, AudioFileType::Wav).bytes;
    const std::string flac = encodeAudioClip(*clip, AudioFileType::Flac).bytes;
    const std::string ogg = encodeAudioClip(*clip, AudioFileType::Ogg).bytes;
    const std::string mp3 = encodeAudioClip(*clip, AudioFileType::Mp3).bytes;

    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"nothing", ""},
        {"text", "this is not a sound file, only some words that are long enough to look like one"},
        {"wav header alone", wav.substr(0, 44)},
        {"wav cut short", cut(wav, 0.9)},
        {"wav cut in half", cut(wav, 0.5)},
        {"flac cut short", cut(flac, 0.9)},
        {"ogg without its end", cut(ogg, 0.9)},
        {"mp3 first bytes only", mp3.substr(0, 40)},
    };
    QuietStderr quiet;
    for (const auto& c : cases) {
        auto result = decodeAudioClip(c.bytes, "door");
        EXPECT_FALSE(result.clip) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
    }
}

TEST(Decode, RefusesClipsLongerThanTheLimit) {
    auto clip = tone("music", 1.0f, 22050, 2);  // 44100 samples
    for (auto type : {AudioFileType::Wav, AudioFileType::Mp3}) {
        auto bytes = encodeAudioClip(*clip, type).bytes;
        // The limit counts samples over both channels, not frames: 22050 frames would fit under
        // 40000, but 44100 samples do not.
        auto refused = decodeAudioClip(bytes, "music", 40000);
        EXPECT_FALSE(refused.clip);
        EXPECT_NE(refused.error.find("too long"), std::string::npos) << refused.error;
        EXPECT_TRUE(decodeAudioClip(bytes, "music", 50000).clip);
    }
}

// Flipped bits anywhere in a file give a clip or an error, never a crash or a read out of bounds.
TEST(Decode, SurvivesFlippedBits) {
    auto clip = tone("alarm", 0.3f, 22050);
    QuietStderr quiet;
    // Damaged Vorbis headers make the system's libvorbis leak its header block, which the
    // leak checker would report against us, so OGG stays out of this table.
    for (auto type : {AudioFileType::Wav, AudioFileType::Flac, AudioFileType::Mp3}) {
        const std::string good = encodeAudioClip(*clip, type).bytes;
        // The same seed for each format makes a failing round repeatable.
        std::uint32_t state = 12345;
        for (int round = 0; round < 150; ++round) {
            std::string bad = good;
            // Round 0 flips one bit, round 11 twelve, and round 12 starts again at one.
            for (int flip = 0; flip < 1 + round % 12; ++flip) {
                state = state * 1664525u + 1013904223u;
                // One draw serves twice: its low three bits choose the bit, the bits from 8 up
                // choose the byte.
                bad[(state >> 8) % bad.size()] ^= static_cast<char>(1u << (state % 8));
            }
            auto result = decodeAudioClip(bad, "alarm", 1 << 20);
            // Holds when exactly one of the two is set: no clip needs an error text, and a clip
            // needs an empty one.
            EXPECT_NE(result.clip == nullptr, result.error.empty());
            if (result.clip) {
                EXPECT_LE(result.clip->samples.size(), std::size_t{1} << 20);
            }
        }
    }
}

TEST(Encode, RefusesClipsNoFileCanHold) {
    AudioClip ragged;
    ragged.channels = 2;
    // Three samples do not divide into two-channel frames; the second frame would lack its right
    // sample.
    ragged.samples = {0.1f, 0.2f, 0.3f};
    EXPECT_FALSE(encodeAudioClip(ragged, AudioFileType::Wav).error.empty());
    AudioClip silentRate;
    silentRate.frequency = 0;
    silentRate.samples = {0.0f};
    EXPECT_FALSE(encodeAudioClip(silentRate, AudioFileType::Wav).error.empty());
}

}  // namespace
