#pragma once
#include "engine/anim/animation_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"
#include "items/apparitions/twitch.hpp"

namespace items {

// An entity only the glasses show. Put on, the glasses switch every one on;
// near the player it turns to look, shivers, and slashes a player within
// reach, the slashes adding wounds until they kill.
class ZEV178 : public engine::Component {
public:
    engine::Handle<engine::GameObject> player;
    engine::AnimationClipPtr attack;  // an event in it calls Attack
    engine::AnimationClipPtr idle;
    engine::Handle<engine::GameObject> bones;  // the part that shivers
    Twitch twitch;

    static constexpr float kWatchReach = 15;
    static constexpr float kAttackReach = 2.5f;
    static constexpr float kAttackFade = 2;
    static constexpr float kDeadlyWounds = 4;
    static constexpr const char* kDeathText =
        "A Class D subject wearing ZEV-178 was found dead in [REDACTED]. Presumed to be killed by the effects of ZEV-178.";

    void AiTick();
    // The attack animation's blow.
    void Attack();

    void onEnable() override;
    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    float distanceToPlayer() const;
};

}  // namespace items
