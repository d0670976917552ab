#pragma once
#include <string>
#include <vector>

#include "creatures/api/creature_services.hpp"
#include "creatures/senses.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Animation;
class AudioSource;
class NavMeshAgent;
class SkinnedMeshRenderer;
}  // namespace engine

namespace creatures {

// The invisible creature, seen only through night vision. Near the player it
// drifts between moods: standing still, echoing, making idle sounds, wandering
// and stalking, which scratches the player into bleeding; very close it
// whispers. Far from the player it now and then jumps to a squad marker 25 to
// 50 units from them. Its body is the first skinned mesh below it.
class ZEV966AI : public engine::Component, public ZEV966AIService {
public:
    static constexpr float kTickSeconds = 0.2f;
    static constexpr float kDoorsFirst = 1, kDoorsEvery = 2;
    static constexpr float kFar = 40;
    static constexpr float kClose = 3;
    static constexpr float kMarkerNear = 25, kMarkerFar = 50;
    static constexpr float kDoorReach = 4;
    static constexpr float kFadeSeconds = 2;
    static constexpr float kTurnRate = 3;
    static constexpr int kScratchRest = 12;
    static constexpr float kScratchLeast = 0.5f, kScratchMost = 1.1f;
    static constexpr float kChest = 1;  // the rays start inside its own body
    static constexpr const char* kWhispers[] = {
        "You feel something breathing right next to you.",
        "It feels like something's in this room with me.",
        "You feel like something is here with you, but you do not see anything.",
        "Is my mind playing tricks on me or is there someone else here?",
        "You feel like something is following you.",
        "You can feel something near you, but you are unable to see it. Perhaps its time is now.",
    };

    std::vector<engine::AudioClipPtr> idle;
    std::vector<engine::AudioClipPtr> echo;
    // The clips' names on `anim`; the scratching clip calls Attack.
    std::string walk = "walk", idleAnim = "idle", attack = "attack", echoAnim = "echo";
    int state = 0;
    int lastEcho = 10;
    int lastState = 20;
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::AudioSource> source;
    engine::Handle<engine::NavMeshAgent> agent;
    bool lookAtPlayer = false;
    int cantAttack = 6;

    void AiTick();
    void OpenNearbyDoors();
    void Attack();
    bool HasLineOfSight() const;
    // Its body mesh is drawn: the player wears night vision.
    bool bodyShown() const;

    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void farTick();
    void whisper();
    void act(float distanceToPlayer);
    int duration();
    void stalk(float distanceToPlayer);
    void scratch();
    void fadeTo(const std::string& clip);
    void halt();
    void move();
    void say(const std::vector<engine::AudioClipPtr>& clips);
    engine::SkinnedMeshRenderer* body() const;

    AchievementOnce met_{"966"};
};

}  // namespace creatures
