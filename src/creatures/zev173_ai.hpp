#pragma once
#include <string>
#include <vector>

#include "creatures/api/creature_services.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class AudioSource;
class CapsuleCollider;
class NavMeshAgent;
class SkinnedMeshRenderer;
}  // namespace engine

namespace creatures {

// The statue. It stands frozen while a camera draws its body, and slides at
// the player on the navigation mesh whenever none does and it has the player
// in sight, snapping the player's neck within 1.8 units. Out of sight it
// drifts now and then. A blink hides it for a moment; the squad can box it,
// and then it follows its soldier for good.
class ZEV173AI : public engine::Component, public ZEV173AIService {
public:
    static constexpr float kTickSeconds = 0.5f;
    static constexpr float kScale = 12.5f;
    static constexpr float kStartSpeed = 10;
    static constexpr float kChaseSpeed = 40;
    static constexpr float kWanderSpeed = 1;
    static constexpr float kMovingVolume = 0.3f;
    static constexpr float kKillReach = 1.8f;
    static constexpr float kKillAmount = 99999;
    static constexpr float kDeadAt = 100;
    static constexpr float kBlinkHide = 0.3f;
    static constexpr float kWanderSeconds = 10;
    static constexpr float kStingPause = 60;
    static constexpr float kStingReach = 4.2f;
    static constexpr float kCloseReach = 2.2f;
    static constexpr float kCloseFrom = 2.7f;
    static constexpr float kBoxSpeed = 3;
    static constexpr float kBoxLag = 50;
    // Sight rays leave from the middle of the figure: its position is on the floor.
    static constexpr float kEyeHeight = 1.0f;

    engine::Handle<engine::GameObject> player;
    float speed = kStartSpeed;
    float scale = kScale;
    std::vector<engine::AudioClipPtr> killed;  // neck snaps
    engine::Handle<engine::AudioSource> audio;
    engine::Handle<engine::AudioSource> audiomoving;
    engine::Handle<engine::AudioSource> audiohorror;
    engine::Handle<engine::AudioSource> audioRattle;
    bool canMove = true;
    std::vector<engine::AudioClipPtr> horrorSFX;
    std::vector<engine::AudioClipPtr> RattleSFX;
    float LastDist = 0;
    float dist = 0;
    float LastSeen = kStingPause;
    bool horrorPlayed = false;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Component> ntf;  // the soldier that holds the boxed statue
    engine::Handle<engine::GameObject> cont_box;
    bool captured = false;
    bool seePlayer = false;
    engine::Handle<engine::GameObject> secondPoint;

    static constexpr const char* kDeathTapes =
        "Subject D-9341. Cause of death: Fatal cervical fracture. The surveillance tapes confirm that the subject was killed by ZEV-173.";
    static constexpr const char* kDeathDuct =
        "If I'm not mistaken, one of the main purposes of these rooms was to stop ZEV-173 from moving further in the event of a drevanok. So, who's brilliant idea was it to put A GODDAMN MAN-SIZED VENTILATION DUCT in there?";
    static constexpr const char* kDeathAssumed =
        "Subject D-9341. Cause of death: Fatal cervical fracture. Assumed to be attacked by ZEV-173.";
    // The death text of a kill in the named room.
    static const char* deathTextIn(const std::string& roomName);

    bool getCaptured() const override { return captured; }
    bool getCanMove() const override { return canMove; }
    void setCanMove(bool value) override { canMove = value; }
    void setSpeed(float value) override { speed = value; }
    void BlinkMoveZEV173() override;
    // The squad's capture: the box shows and the statue follows the soldier from now on.
    void ContBox(engine::Component& soldier);
    // One step of the chase, with the kill.
    void MoveTowardsTarget();
    void AiTick();
    void StopWander();

    // Some camera draws the body now; a black screen hides it from none, a blink switches it off.
    bool seen() const;
    // The body mesh whose drawing counts as being seen.
    engine::SkinnedMeshRenderer* body() const;

    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    engine::Routine HideForBlink();
    void findPlayerAgain();
    void sightingReactions();
    void boxedFollow(float dt);
    void faceFlat(engine::Vec3 target);
    void setMovingVolume(float volume);
};

}  // namespace creatures
