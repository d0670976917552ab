#pragma once
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Animation;
class AudioSource;
class NavMeshAgent;
}  // namespace engine

namespace items {

// An inhabitant of the other dimension, reached through a mask: while its
// group is switched on it wanders off a few steps or stands murmuring. It does
// no harm.
class ZEV14991 : public engine::Component {
public:
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Animation> anim;
    engine::AnimationClipPtr idle;
    std::vector<engine::AnimationClipPtr> walk;
    std::vector<engine::AudioClipPtr> idleClips;
    engine::Handle<engine::AudioSource> audio;

    static constexpr float kFirstTick = 2;
    static constexpr float kTick = 5;
    static constexpr float kFade = 0.3f;

    void AiTick();

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;
};

}  // namespace items
