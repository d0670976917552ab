/*
 * Walks the second guard along with the player and later posts it as a watch. Until the first
 * guard's i reaches kPost, onTheMove() follows the player; from then on it heads for this guard's
 * own post and, on arrival, starts the repeating CheckPlayerEscape(). That check only raises
 * playerShoot, which update() turns into a ShootPlayer() chain. IntroSmoke is independent of the
 * guard and acts on a living player's health every frame.
 */
#include "story/intro/intro_guard2.hpp"

#include "content/lookup/load_files.hpp"
#include "devices/player_sound.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "player/api/player_services.hpp"
#include "story/facing.hpp"
#include "story/intro/gunfire.hpp"
#include "story/intro/intro_guard.hpp"

namespace story {

void IntroGuard2::start() {
    engine::World& w = world();
    if (const content::GameModSounds* sounds = devices::activeSounds(w)) {
        Conversations = sounds->GuardConversations;
        shootClip = sounds->GunshotSFX;
    }
    anid = gameObject().getComponentInChildren<engine::Animation>();
    agent = gameObject().getComponent<engine::NavMeshAgent>();
    if (anid) {
        for (const auto& clip : {walk, idle, shoot})
            if (clip) anid->addClip(clip);
        for (const auto& clip : {idle, walk})
            if (auto* s = clip ? anid->state(clip->name) : nullptr) s->wrapMode = engine::WrapMode::Loop;
    }
    crossFadeTo(idle, 0);
    player = w.findWithTag("Player");
}

void IntroGuard2::update() {
    const float dt = world().time().deltaTime;
    if (gotowaypoints) {
        onTheMove(dt);
        return;
    }
    // onTheMove() sets this index on reaching the post; with any other value a guard that is not
    // walking neither turns nor fires.
    if (i != kAtPostIndex) return;
    engine::Transform* m = model();
    if (!playerShoot) {
        if (m) turnToward(*m, engine::Quat::identity(), dt);
        return;
    }
    if (m && player) turnTowardLevel(*m, player->transform().position(), dt);
    // Setting the clip below makes this true only once, so a single chain is scheduled although
    // update() comes here every frame.
    if (anid && shoot && anid->clip != shoot) {
        anid->crossFade(shoot->name, 0.5f);
        invoke("ShootPlayer", 0.5f);
        anid->clip = shoot;
    }
}

void IntroGuard2::onTheMove(float dt) {
    engine::Transform* m = model();
    const engine::Vec3 here = transform().position();
    if (guard && guard->i >= kPost) {
        // kPost is both the first guard's progress to wait for and an index into this guard's own
        // list, which must therefore be longer than kPost.
        if (static_cast<int>(Waypoints.size()) <= kPost || !Waypoints[kPost]) return;
        const engine::Vec3 post = Waypoints[kPost]->transform().position();
        crossFadeTo(walk, 0.5f);
        if (m) turnTowardLevel(*m, post, dt);
        if (agent) {
            // With a longer stopping distance the agent could halt outside kAtPost and never count
            // as arrived.
            agent->setStoppingDistance(0);
            agent->setDestination(post);
        }
        if (engine::distance(transform().position(), post) <= kAtPost) {
            invokeRepeating("CheckPlayerEscape", kWatchEvery, kWatchEvery);
            crossFadeTo(idle, 0.5f);
            if (agent) agent->setIsStopped(true);
            // Ends the calls to onTheMove(), so the repeating check is started once.
            gotowaypoints = false;
            i = kAtPostIndex;
        }
        return;
    }
    if (!player) return;
    const engine::Vec3 them = player->transform().position();
    if (m) turnTowardLevel(*m, them, dt);
    const float between = guard ? engine::distance(here, guard->transform().position()) : 0;
    // True when the player is no farther from the first guard than this guard is. With the guards
    // 10 apart, a player 7 from the first is followed and one 12 away is not. Without a first
    // guard it is false and nobody is followed.
    const bool ahead = guard && engine::distance(them, guard->transform().position()) <= between;
    if (engine::distance(them, here) > kFollowFrom && ahead) {
        crossFadeTo(walk, 0.5f);
        if (agent) agent->setDestination(them);
        return;
    }
    // The agent is not stopped here, so the walk goes on until it has nearly covered the way to
    // its last destination.
    if (agent && agent->remainingDistance() <= kIdleWithin) crossFadeTo(idle, 0.5f);
}

void IntroGuard2::CheckPlayerEscape() {
    if (!player) return;
    const engine::Vec3 them = player->transform().position();
    const float a = engine::distance(them, transform().position());
    // Distance alone is not enough: a player far from here but nearer to the first guard still
    // counts as with the escort. The flag is not lowered again here, so coming back does not call
    // off the shooting.
    if (a > kEscaped && guard && engine::distance(them, guard->transform().position()) > a) playerShoot = true;
}

void IntroGuard2::ShootPlayer() {
    engine::World& w = world();
    player::HealthService* health = livingTarget(w);
    if (!health) return;
    // Damage and interval are taken from the first guard, so both fire alike: 10 a shot, a shot
    // every 0.1 s.
    shootPlayerOnce(w, *health, CommunicationSource.get(), shootClip, IntroGuard::kShotDamage);
    invoke("ShootPlayer", IntroGuard::kShotEvery);
}

void IntroGuard2::Comm(int n) {
    if (talked) return;
    const std::string line = "Conversation" + std::to_string(n) + "b";
    for (const engine::AudioClipPtr& clip : Conversations)
        if (clip && clip->name.find(line) != std::string::npos && CommunicationSource) {
            CommunicationSource->setClip(clip);
            CommunicationSource->play();
        }
    // Set even if no clip matched, so a later call stays silent too.
    talked = true;
}

void IntroGuard2::crossFadeTo(const engine::AnimationClipPtr& clip, float fade) {
    if (!anid || !clip) return;
    anid->clip = clip;
    anid->crossFade(clip->name, fade);
}

engine::Transform* IntroGuard2::model() const { return anid ? &anid->transform() : nullptr; }

void IntroGuard2::describeMethods(engine::MethodTable& m) const {
    engine::Component::describeMethods(m);
    m.add("ShootPlayer", &IntroGuard2::ShootPlayer);
    // Both methods are scheduled by name, so these strings must match those given to invoke and
    // invokeRepeating.
    m.add("CheckPlayerEscape", &IntroGuard2::CheckPlayerEscape);
}

void IntroSmoke::update() {
    auto* health = engine::findProvider<player::HealthService>(world());
    // kPerFrame is an amount for each update, not for each second, and it stops being applied once
    // blood loss reaches 100.
    if (health && health->getBloodloss() < 100) health->ChangeHealthWithoutBlood(kPerFrame, "");
}

}  // namespace story
