#pragma once
#include <string>
#include <vector>

#include "creatures/senses.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Animation;
class Collider;
class AudioSource;
class NavMeshAgent;
}  // namespace engine

namespace creatures {

// A blind sound hunter. It walks a loop of four markers and finds the player
// by the player's movement input alone: heard within 15 it stops and listens,
// within 10 (or on touching the player) it hunts, running at the player and
// biting when its attack clip fires. A hunted player who moves 16 or more
// away sends it back to its loop.
class ZEV939AI : public engine::Component {
public:
    static constexpr float kHearReach = 15;
    static constexpr float kHuntReach = 10;
    static constexpr float kLoseReach = 16;
    static constexpr float kBiteReach = 2;
    static constexpr float kMarkerReach = 1;
    static constexpr float kPauseSeconds = 4;
    static constexpr float kMarkerPauseSeconds = 5;
    static constexpr float kHuntSpeed = 6;
    static constexpr float kLoopSpeed = 3.5f;
    static constexpr float kBite = 25;
    static constexpr float kDeadAt = 100;
    static constexpr int kMarkers = 4;
    static constexpr const char* kDeathText =
        "All four (4) escaped ZEV-939 specimens have been captured and recontained successfully. Three (3) of them made "
        "quite a mess at Storage Area 6. A cleaning team has been dispatched.";

    int number = 0;  // the voice set, 0 to 2
    // The clips' names on `anim`; the attack clips call AttackAnim, the walk and run Step.
    std::string idle = "idle";
    std::vector<std::string> attack = {"attack1", "attack2"};
    std::string walk = "walk", run = "run";
    engine::Handle<engine::Animation> anim;
    std::vector<engine::Handle<engine::GameObject>> waypoints;
    engine::Handle<engine::GameObject> player;
    bool way = false;  // walking the loop; clear while hunting
    int wayp = 0;
    bool stop = false;
    float stopTimer = kPauseSeconds;
    engine::Handle<engine::AudioSource> aud;
    engine::Handle<engine::AudioSource> hitAud;
    std::vector<engine::AudioClipPtr> Alert;
    std::vector<engine::AudioClipPtr> Attack;
    std::vector<engine::AudioClipPtr> Slash;
    engine::AudioClipPtr attackSound;
    bool played = false;
    float scale = 1;
    engine::Handle<engine::NavMeshAgent> agent;
    std::vector<engine::AudioClipPtr> footsteps;
    engine::Handle<engine::AudioSource> foot;

    void AttackAnim();
    void Step();
    // The pause a reached marker starts.
    engine::Routine WaypointPause();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void patrol(bool moving);
    void hunt(bool moving);
    void startHunt();
    void show(const std::string& clip);
    bool playerMoving() const;
    engine::GameObject* marker() const;

    AchievementOnce heard_{"939"};
};

}  // namespace creatures
