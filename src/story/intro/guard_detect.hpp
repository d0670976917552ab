#pragma once
#include "engine/anim/animation_clip.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Animation;
class AudioSource;
}  // namespace engine

namespace story {

class IntroGuard;

// An armed guard at a cell-block post, its music looping: it fires on a player who walks into
// its volume unescorted, or who has left the escort 20 units behind. Once firing it never stops.
class GuardDetect : public engine::Component {
public:
    static constexpr float kEscortReach = 20;
    static constexpr float kAim = 1.5f;
    static constexpr float kShotEvery = 0.1f;
    static constexpr float kShotDamage = 10;

    engine::Handle<engine::AudioSource> source;
    engine::Handle<IntroGuard> guard;
    engine::AnimationClipPtr shoot;
    engine::AudioClipPtr gunshot;
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::Animation> guardAnimation;

    void ShootPlayer();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void describeMethods(engine::MethodTable& m) const override;
};

}  // namespace story
