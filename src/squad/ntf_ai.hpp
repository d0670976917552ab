#pragma once
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class AudioSource;
class Camera;
class NavMeshAgent;
}  // namespace engine

namespace squad {

// The older soldier, on soldiers a scene's own content places: nothing makes,
// wakes or saves it. It patrols the statue's relocation points, taking each
// one it reaches out of use for 30 s; it fires at a player it sees, harmlessly;
// a statue in sight sends the whole squad at it, and by a chance of 1 in 15
// at draws 1 to 5 s apart the soldier that saw it captures it and carries it.
class NTFAI : public engine::Component {
public:
    static constexpr float kSetUpDelay = 5;
    static constexpr float kFirstTick = 1;
    static constexpr float kRestartSeconds = 10, kPointSeconds = 1, kDoorSeconds = 5;
    static constexpr float kFirstCheck = 5;
    static constexpr float kReached = 0.5f;
    static constexpr float kShareReach = 5;
    static constexpr int kShareOdds = 10, kShareFrom = 6;
    static constexpr float kDoorReach = 16;
    static constexpr float kSightReach = 15;
    static constexpr float kShotSeconds = 0.1f;
    static constexpr float kCarryFrom = 2, kCarryHeight = 1.5f, kCarrySpeed = 3;
    static constexpr float kAttemptShortest = 1, kAttemptLongest = 5;
    static constexpr int kCaptureOdds = 15, kCaptureDraw = 5;
    static constexpr float kEyeHeight = 1.6f;
    static constexpr float kStatueMiddle = 1.0f;
    static constexpr const char* kCapturedName = "ZEV173_Captured";

    engine::Handle<engine::AudioSource> shootSource;
    engine::Handle<engine::AudioSource> voiceSource;
    engine::AudioClipPtr ZEV173DetectedClip, ZEV173CapturedClip, Blink, siren;
    std::vector<engine::Handle<engine::GameObject>> waypoints;
    std::vector<engine::Handle<NTFAI>> ntf;
    engine::Handle<engine::GameObject> current;
    bool checking = false;
    bool rayDetect = false;
    bool moveto173 = false;
    bool ZEV173Detected = false;
    bool ZEV173OnMe = false;
    bool ZEV173Captured = false;
    bool PlayerDetected = false;
    engine::Handle<engine::GameObject> ZEV173;
    engine::Handle<engine::GameObject> Player;
    engine::Handle<engine::Camera> cam;

    void InitSoldier();
    void Check();
    void Restart();
    void GoToWaypoint();
    void PointTick();
    void SirenOpenDoors();

    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void carry(float dt);
    void answerSighting();
    void sightLost();
    void seePlayer();
    engine::Routine shootLoop();
    engine::Routine captureAttempt();
    void capture();
    engine::NavMeshAgent* agent() const;
    engine::Vec3 eye() const;
    float distanceTo(const engine::GameObject& o) const;

    // Whether the statue or the player was in sight in the last frame: the
    // squad turns back to the points when sight goes, not in every frame
    // without it.
    bool hadSight_ = false;
};

}  // namespace squad
