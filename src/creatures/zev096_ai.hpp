#pragma once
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

namespace creatures {

// The shy creature. It ambles about harmlessly until the player, within 15
// units and with a clear line to it, has its face on screen; then it cries
// for 29 s and afterwards runs at the player for good, forcing every door in
// its way and killing on contact.
class ZEV096AI : public engine::Component {
public:
    static constexpr float kTickSeconds = 0.5f;
    static constexpr float kRunDelay = 29;
    static constexpr float kCalmSpeed = 0.5f;
    static constexpr float kSeeReach = 15;
    static constexpr float kRelocateFrom = 100;
    static constexpr float kMarkerNear = 25, kMarkerFar = 50, kMarkerHeight = 10;
    static constexpr float kChaseSpeed = 12;
    static constexpr float kChaseAcceleration = 100;
    static constexpr float kChaseTurn = 1000;
    static constexpr float kDoorReach = 4;
    static constexpr float kKillReach = 4;
    static constexpr float kKillAmount = 1e9f;
    static constexpr float kDeadAt = 100;
    static constexpr const char* kDeathText =
        "A large amount of blood found in [DATA REDACTED]. DNA indentified as Subject D-9341. Most likely [DATA REDACTED] by ZEV-096.";

    // The clips' names on `animation`.
    std::string idle = "idle", walk = "walk", panic = "panic", run = "run", jump = "jump";
    engine::AudioClipPtr music;
    engine::AudioClipPtr angered;
    engine::AudioClipPtr triggered;
    engine::AudioClipPtr chase;
    engine::AudioClipPtr scream;
    engine::Handle<engine::AudioSource> main;
    engine::Handle<engine::AudioSource> chaseSource;
    engine::Handle<engine::GameObject> rayCastObject;  // the face
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::Animation> animation;
    engine::Handle<engine::NavMeshAgent> agent;
    bool angeredBool = false;
    bool runBool = false;

    void AiTick();
    void Run();
    // A loaded game's two flags: a panic starts anew, a chase goes on at once. Never clears a flag.
    void ChangeState(bool isAngered, bool isRunning);
    // The player's face test: in reach, a clear line from the face, the face on a camera.
    bool faceSeen() const;

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;
    bool getAngered() const { return angeredBool; }
    bool getRunning() const { return runBool; }
    // A loaded state, each flag through ChangeState.
    void restoreAngered(bool angered) { ChangeState(angered, false); }
    void restoreRunning(bool running) { ChangeState(false, running); }
    void describeFields(engine::FieldTable& f) const override;

private:
    void trigger();
    void applyState(bool isAngered, bool isRunning);
    void calmStep();
    void chaseStep();
    void wander(float distanceToPlayer);
    void crossFade(const std::string& clip, float seconds);
    void playOnPlayer(const engine::AudioClipPtr& clip);

    AchievementOnce met_{"096"};
    // Flags a loader gave before the start, applied once the start has set the creature up.
    bool restoreAngered_ = false, restoreRunning_ = false;
};

}  // namespace creatures
