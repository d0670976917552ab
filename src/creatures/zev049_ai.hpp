#pragma once
#include <string>
#include <vector>

#include "creatures/senses.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Animation;
class AudioSource;
class NavMeshAgent;
}  // namespace engine
namespace squad {
class NTFWayPointService;
}

namespace creatures {

// The plague doctor. It walks from patrol marker to patrol marker talking to
// itself, follows a player it has seen within 15 units, opening doors on the
// way, and kills by touch within 3; a worn ring holds it off for seven ticks.
// It forgets a player whose last sight line was blocked at its 8 s check, and
// a player more than 75 units away brings it back near.
class ZEV049AI : public engine::Component {
public:
    static constexpr float kTickSeconds = 0.5f;
    static constexpr float kDoorsFirst = 1, kDoorsEvery = 4;
    static constexpr float kCheckFirst = 1, kCheckEvery = 1;
    static constexpr float kForgetEvery = 8;
    static constexpr float kArrived = 3;
    static constexpr float kLevel = 10;  // markers within this height count as on its level
    static constexpr float kTooFar = 300;
    static constexpr float kSeeReach = 15;
    static constexpr float kReach = 3;
    static constexpr float kRelocateFrom = 75;
    static constexpr float kMarkerNear = 10, kMarkerFar = 25;
    static constexpr float kDoorReach = 4;
    static constexpr float kCardDoorPlayerFrom = 30;
    static constexpr float kFade = 1.5f;
    static constexpr float kWalkSpeed = 2;  // the walking clips' playback speed
    static constexpr int kRingTicks = 8;
    static constexpr float kKillAmount = 1e9f;
    static constexpr float kDeadAt = 100;
    // Sight rays leave from the middle of the figure: its position is on the floor.
    static constexpr float kEyeHeight = 1.0f;
    static constexpr const char* kDeathText =
        "An active instance of ZEV-049-2 was discovered in [REDACTED]. Terminated by Nine-Tailed Fox.";

    // The clips' names on `anim`.
    std::string walk = "walk", idle = "idle", walk_detected = "walk_detected", kill = "kill";
    std::vector<engine::AudioClipPtr> searching;
    std::vector<engine::AudioClipPtr> spotted;
    std::vector<engine::AudioClipPtr> step;
    std::vector<engine::AudioClipPtr> kidnap;
    engine::AudioClipPtr takeOffHazmat;
    engine::AudioClipPtr detectedInChamber;
    engine::AudioClipPtr zev714;
    engine::Handle<engine::AudioSource> breath;
    engine::Handle<engine::AudioSource> voice;
    engine::Handle<engine::AudioSource> footSteps;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::GameObject> player;
    bool playerDetected = false;
    std::vector<engine::Handle<engine::Component>> waypoints;  // patrol markers of the last choice
    engine::Handle<engine::GameObject> waypoint;
    engine::Handle<engine::Animation> anim;
    bool seePlayer = false;
    int zev714Times = kRingTicks;
    float voiceInt = 10;
    bool canMove = true;

    void InitAi();
    void AiTick();
    void MoveToWaypoint();
    void OpenNearbyDoors();
    void Check();
    void ForgetTarget();
    // Animation event of the walking clips.
    void Step();
    float DistanceToWaypoint(const squad::NTFWayPointService& marker) const;

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void voiceLine(const engine::AudioClipPtr& clip);
    // Makes the clip current; the rest of the step's work with it is done only then.
    bool makeCurrent(const std::string& clip);
    void standIdle();
    void walkWith(const std::string& clip);
    void roam();
    void follow();
    void chooseMarker();
    void sightTest();
    float distanceToPlayer() const;

    AchievementOnce met_{"049"};
};

}  // namespace creatures
