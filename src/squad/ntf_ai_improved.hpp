#pragma once
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "squad/api/squad_services.hpp"

namespace engine {
class Animation;
class AudioSource;
class Camera;
class NavMeshAgent;
class Renderer;
}  // namespace engine
namespace creatures {
class ZEV173AI;
}

namespace squad {

class NTFWayPoint;

// A soldier of the squad. Dormant until the squad arrives; then it patrols the
// free markers, nearest first, looking around at each; it fires at a player it
// sees, up to ten shots a second; it freezes a statue it sees, walks up to it
// and, after its blink warnings, the squad boxes it and one soldier leads it
// away; and every 4 s it opens the doors near it.
//
// It sees along a ray from its eyes: what the ray reaches first counts only if
// its eye camera, switched on while the ray reaches the player or the statue,
// also has it in view. While switched on, the eye counts for what is seen, so
// a statue in a soldier's view stands still.
class NTFAI_improved : public engine::Component, public NTFAI_improvedService {
public:
    static constexpr float kPatrolSeconds = 2, kDetectSeconds = 0.5f, kDoorSeconds = 4, kForgetSeconds = 10;
    static constexpr float kFirstTick = 1;
    static constexpr float kSightReach = 15;
    static constexpr float kMarkerReached = 1.5f;
    static constexpr float kTargetDropped = 300;
    static constexpr float kCountdownReach = 6;
    static constexpr float kCountdownShortest = 5, kCountdownLongest = 8;
    static constexpr int kFewestWarnings = 5, kMostWarnings = 9;
    static constexpr float kApproachStop = 3;
    static constexpr float kDoorReach = 8;
    static constexpr float kShotSeconds = 0.1f;
    static constexpr float kLeastDamage = 5, kMostDamage = 10;
    static constexpr float kDeadAt = 100;
    static constexpr float kFade = 1.5f;
    static constexpr float kFaceRate = 3, kLookRate = 5;
    static constexpr int kLookTicks = 4;
    static constexpr int kLookOdds = 10;
    static constexpr int kHighestRandom = 999999998;
    // Rays leave from the soldier's eyes, and aim at the statue's middle: both
    // positions are on the floor.
    static constexpr float kEyeHeight = 1.6f;
    static constexpr float kStatueMiddle = 1.0f;

    static constexpr const char* kKilledText = "Subject D-9341. Terminated by Nine-Tailed Fox.";
    static constexpr const char* kShotText = "Subject D-9341. Died of blood loss after being shot by Nine-Tailed Fox.";

    int number = 0;
    engine::Handle<engine::AudioSource> shootSource;
    engine::Handle<engine::AudioSource> voiceSource;
    std::vector<engine::AudioClipPtr> ZEV173DetectedClip;  // statue-spotted calls; no step plays them
    std::vector<engine::AudioClipPtr> ZEV173CapturedClip;  // statue-boxed calls; no step plays them
    engine::AudioClipPtr Blink;
    engine::AudioClipPtr siren;
    engine::AudioClipPtr shootClip;
    std::vector<engine::AudioClipPtr> targetTerminated;
    std::vector<engine::Handle<NTFWayPoint>> waypoints;
    engine::Handle<engine::GameObject> waypoint;  // the target: a marker, the statue or the player
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> zev173;
    bool playerDetected = false;
    bool zev173Detected = false;
    bool zev173OnMe = false;
    bool zev173Captured = false;
    bool shooting = false;
    std::vector<engine::Handle<NTFAI_improved>> ntf;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Camera> cam;
    int myRandom = 0;
    int times = 0;
    int needTimes = 0;
    int rotatingTimes = 0;
    engine::Vec3 toLook;
    engine::Handle<engine::GameObject> secondPoint;
    engine::Handle<engine::Animation> anim;
    std::string idle = "idle";
    std::string walk = "walk";
    engine::Handle<engine::GameObject> flash;

    int getNumber() const override { return number; }
    void setNumber(int value) override { number = value; }
    bool getZev173Detected() const override { return zev173Detected; }
    void setZev173Detected(bool value) override { zev173Detected = value; }
    bool getZev173OnMe() const override { return zev173OnMe; }
    void setZev173OnMe(bool value) override { zev173OnMe = value; }
    bool getZev173Captured() const override { return zev173Captured; }
    void setZev173Captured(bool value) override { zev173Captured = value; }

    void PatrolTick();
    void PlayerDetect();
    void OpenNearbyDoors();
    void ForgetTarget();
    void GoToZEV173();
    void ZEV173Captured();
    float DistanceToMarker(const NTFWayPoint& marker) const;

    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;
    void describeFields(engine::FieldTable& f) const override;

private:
    void InitAi();
    void MoveToWaypoint();
    void SquadShootLoop();
    void CaptureCountdown(float delay);
    engine::Routine shootLoop();
    engine::Routine countdown(float delay);
    void capture();
    void shot();
    void lookForPlayer();
    void lookForStatue();
    void chooseMarker();
    void crossFade(const std::string& clip);
    void halt();
    void resume();
    void switchEye(bool on);
    void showFlash(bool on);
    bool inView(const engine::Renderer* renderer) const;
    void turnTowards(engine::Vec3 direction, float rate, float dt);
    engine::Vec3 eye() const;
    creatures::ZEV173AI* statue() const;

    std::string currentClip_;
};

}  // namespace squad
