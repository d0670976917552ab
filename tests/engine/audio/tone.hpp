#pragma once
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/assets.hpp"

namespace test_audio {

// A sine tone of an exact length, the clip every audio test plays; at a low
// `peak`, several sound together without the mix limiter touching their gains.
inline engine::AudioClipPtr tone(std::string name, float seconds, int frequency = 8000, int channels = 1, float peak = 0.5f) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->frequency = frequency;
    clip->channels = channels;
    auto frames = static_cast<std::size_t>(std::lround(seconds * static_cast<float>(frequency)));
    for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            clip->samples.push_back(peak * std::sin(static_cast<float>(f) * 0.05f * static_cast<float>(c + 1)));
    return clip;
}

}  // namespace test_audio
