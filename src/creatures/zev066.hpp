#pragma once
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Animation;
class AudioSource;
class NavMeshAgent;
}  // namespace engine

namespace creatures {

// The rolling noise creature. Every 5 s it chooses afresh: roll to a random
// spot nearby, roll up to a player within 7, or stand, toggling the doors
// around it and making noise. Reaching the player during an approach it
// blasts its music at them, which blurs and shakes the view; it never hurts.
class ZEV066 : public engine::Component {
public:
    static constexpr float kTickSeconds = 5;
    static constexpr float kApproachReach = 7;
    static constexpr float kBlastReach = 2;
    static constexpr float kWanderReach = 5;
    static constexpr float kDoorReach = 15;
    static constexpr float kBlastBlur = 0.9f;
    static constexpr float kShakeAmount = 50, kShakeSeconds = 15;

    std::vector<engine::AudioClipPtr> ulvo;   // voices
    std::vector<engine::AudioClipPtr> notes;
    engine::AudioClipPtr karmasten;           // the blast
    engine::AudioClipPtr rolling;
    engine::Handle<engine::AudioSource> roll;
    engine::Handle<engine::AudioSource> sounds;
    // The clips' names on `anim`.
    std::string idle = "idle", walk = "walk";
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::NavMeshAgent> agent;
    bool moveToPlayer = false;

    void AiTick();

    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void standingPose();
    void rollingPose();
    void toggleDoors();
    void moveTo(engine::Vec3 destination);
};

}  // namespace creatures
