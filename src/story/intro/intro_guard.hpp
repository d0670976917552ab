#pragma once
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "story/api/intro_services.hpp"

namespace engine {
class Animation;
class AudioSource;
class NavMeshAgent;
}  // namespace engine
namespace devices {
class TriggerDoor;
}

namespace story {

class IntroDoor;
class IntroGuard2;

// The escort guard of the opening: it calls the player out of the cell, nags
// twice and gasses a player who stays; it leads a player who came out along its
// route, waits for one who falls behind and shoots one who runs off; at the
// fourth waypoint it holds out the document whose taking opens the way to the
// statue's chamber.
class IntroGuard : public engine::Component, public IntroGuardService {
public:
    static constexpr float kKeepUp = 6;       // the player walks with the guard within this
    static constexpr float kRunOff = 4;       // nearer to this guard than to the second by more: fled
    static constexpr float kArrived = 0.5f;
    static constexpr float kRefuseAgain = 10;
    static constexpr float kFirstShot = 0.5f;
    static constexpr float kShotEvery = 0.1f;
    static constexpr float kShotDamage = 10;
    static constexpr int kDocumentStop = 4;   // the waypoint index at which it stops
    static constexpr int kDocumentShown = 5;
    static constexpr int kDocumentTaken = 6;

    engine::AudioClipPtr ExitCell;
    std::vector<engine::AudioClipPtr> CellGas;
    std::vector<engine::AudioClipPtr> Done;
    engine::Handle<IntroGuard2> guard2;
    engine::AnimationClipPtr walk, idle, paperShow, paperHide, shoot;
    std::vector<engine::AudioClipPtr> afterExit;
    std::vector<engine::AudioClipPtr> WaitForExit;
    engine::Handle<engine::GameObject> doc173;
    bool needtoexit = true;
    float timer = 20;
    bool gotowaypoints = false;
    std::vector<engine::Handle<engine::GameObject>> Waypoints;
    bool playedn = false;
    float tim = 9;
    int i = 0;
    engine::Handle<devices::TriggerDoor> ddd;
    engine::Handle<engine::AudioSource> CommunicationSource;
    std::vector<engine::AudioClipPtr> Conversations;
    bool talked = false;
    bool refusalsDone = false;
    bool timepl = false;
    engine::Handle<IntroDoor> intDoor;
    engine::Handle<engine::GameObject> smoke;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Animation> anid;
    engine::Handle<engine::GameObject> player;
    engine::AudioClipPtr shootClip;

    void setNeedToExit(bool value) override { needtoexit = value; }
    bool getTimepl() const override { return timepl; }
    void Comm() override;
    void ExitFromCell();
    void ShootPlayer();

    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void documentStages();
    void escort(float dt);
    void inTheCell(float dt);
    void outOfTheCell(float dt);
    void crossFadeTo(const engine::AnimationClipPtr& clip, float fade);
    void say(const engine::AudioClipPtr& clip);
    void playOnce(const engine::AudioClipPtr& clip);
    const engine::AudioClipPtr* randomOf(const std::vector<engine::AudioClipPtr>& clips);
    engine::Transform* model() const;
};

}  // namespace story
