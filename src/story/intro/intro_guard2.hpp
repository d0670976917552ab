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

namespace story {

class IntroGuard;

// The second escort guard: it follows a player who walks ahead of it between
// the two guards, then keeps watch from its post and fires at a player who runs
// away from the group.
class IntroGuard2 : public engine::Component, public IntroGuard2Service {
public:
    static constexpr float kFollowFrom = 2.25f;
    static constexpr float kIdleWithin = 2;
    static constexpr float kAtPost = 0.3f;
    static constexpr float kWatchEvery = 0.5f;
    static constexpr float kEscaped = 8;
    static constexpr int kPost = 3;
    static constexpr int kAtPostIndex = 4;

    engine::AnimationClipPtr walk, idle, shoot;
    bool gotowaypoints = false;
    std::vector<engine::Handle<engine::GameObject>> Waypoints;  // only the post, index 3, is used
    int i = 0;
    engine::Handle<engine::AudioSource> CommunicationSource;
    std::vector<engine::AudioClipPtr> Conversations;
    bool talked = false;
    engine::Handle<engine::Animation> anid;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::GameObject> player;
    engine::Handle<IntroGuard> guard;
    engine::AudioClipPtr shootClip;
    bool playerShoot = false;

    void Comm(int n);
    void ShootPlayer();
    void CheckPlayerEscape();

    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void onTheMove(float dt);
    void crossFadeTo(const engine::AnimationClipPtr& clip, float fade);
    engine::Transform* model() const;
};

// The gas let into the cell of a player who would not leave: while its object
// is active it drains the player's blood each frame, leaving no drops, until
// the player is dead.
class IntroSmoke : public engine::Component {
public:
    static constexpr float kPerFrame = 0.1f;

    void update() override;
};

}  // namespace story
