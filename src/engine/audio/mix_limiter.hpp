#pragma once
// Keeps the mix below full scale: when the loudest moments of every sounding
// voice, at their gains, could add up past the ceiling, every gain is scaled
// down together, at once; the scale comes back up over half a second once the
// crowd thins. Summing peaks bounds any mix of the voices, however their waves
// line up, so nothing a backend mixes from these gains can clip.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/assets.hpp"

namespace engine {

class MixLimiter {
public:
    static constexpr float kCeiling = 0.9f;          // of full scale
    static constexpr float kReleasePerSecond = 2.0f;  // of the scale

    // The loudest sample of a clip, 0..1; worked out once per clip and revision.
    float peakOf(const AudioClipPtr& clip);
    // The scale for this frame's voices whose peaks at their gains sum to `loudest`.
    float scaleFor(float loudest, float deltaSeconds);

private:
    struct Peak {
        std::weak_ptr<AudioClip> clip;
        std::uint64_t revision = 0;
        float peak = 0;
    };
    std::unordered_map<const AudioClip*, Peak> peaks_;
    float scale_ = 1;
};

}  // namespace engine
