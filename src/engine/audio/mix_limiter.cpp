/*
 * Bounds the mix by caching each clip's peak and deriving one gain scale per frame from their sum.
 */
#include "engine/audio/mix_limiter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float MixLimiter::peakOf(const AudioClipPtr& clip) {
    if (!clip) return 0;
    Peak& p = peaks_[clip.get()];
    // A new clip may reuse a freed one's address, so the key alone proves nothing.
    if (p.clip.lock() != clip || p.revision != clip->revision) {
        float loudest = 0;
        for (float s : clip->samples) loudest = std::max(loudest, std::fabs(s));
        p = {clip, clip->revision, std::min(loudest, 1.0f)};
    }
    return p.peak;
}

float MixLimiter::scaleFor(float loudest, float deltaSeconds) {
    std::erase_if(peaks_, [](const auto& entry) { return entry.second.clip.expired(); });
    const float wanted = loudest > kCeiling ? kCeiling / loudest : 1.0f;
    // A sum of 1.8 cuts to 0.5 at once; 0.1 s later it may reach 0.7.
    scale_ = std::min(wanted, scale_ + kReleasePerSecond * std::max(deltaSeconds, 0.0f));
    return scale_;
}

}  // namespace engine
