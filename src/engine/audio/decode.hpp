#pragma once
// Sound files to clips and back, entirely in memory: content and mod bundles hand
// us bytes, never paths.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/assets.hpp"

namespace engine {

// Ten minutes of 48 kHz stereo: longer than any music track the game ships, small
// enough that a hostile file cannot make us allocate gigabytes.
inline constexpr std::size_t kMaxClipSamples = std::size_t{48000} * 2 * 600;

struct ClipDecodeResult {
    AudioClipPtr clip;     // null on failure
    std::string error;     // set on failure
    bool tooLong = false;  // refused for holding more than maxSamples
};

// Decodes WAV, OGG (Vorbis or Opus), FLAC or MP3 bytes into an interleaved float
// clip named `name`. Anything unreadable, cut short or longer than maxSamples
// (counting every channel) is refused with an error.
ClipDecodeResult decodeAudioClip(std::string_view bytes, std::string name, std::size_t maxSamples = kMaxClipSamples);

enum class AudioFileType { Wav, Ogg, Flac, Mp3 };

struct ClipEncodeResult {
    std::string bytes;  // empty on failure
    std::string error;
};

// Writes a clip as a sound file (16-bit PCM for WAV and FLAC, Vorbis in OGG),
// for the tools and tests that synthesise sounds.
ClipEncodeResult encodeAudioClip(const AudioClip& clip, AudioFileType type);

}  // namespace engine
