// libFuzzer target for sound clips from mods: WAV, OGG, FLAC and MP3 bytes
// (libsndfile, as the system ships it) either are refused with a reason, cut
// short ones included (our own check of a WAV's data length), or yield whole
// frames within the sample cap.
#include <cstdlib>
#include <string_view>

#include "engine/audio/decode.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kMaxSamples = 1u << 20;
    auto decoded = engine::decodeAudioClip(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.wav",
                                           kMaxSamples);
    if (!decoded.clip) {
        if (decoded.error.empty()) std::abort();
        return 0;
    }
    const auto& c = *decoded.clip;
    if (c.channels < 1 || c.samples.empty() || c.samples.size() > kMaxSamples ||
        c.samples.size() % static_cast<std::size_t>(c.channels) != 0)
        std::abort();
    return 0;
}
