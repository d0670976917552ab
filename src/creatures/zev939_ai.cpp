/*
 * Runs one of two behaviours per frame, chosen by way: patrol walks the markers and listens, hunt
 * runs the player down. Both go by distance and by whether movement input is held. The flag stop
 * freezes the patrol; a countdown in update, the routine of a reached marker and startHunt can
 * each clear it. Bites land through AttackAnim, called by name from the attack clips.
 */
#include "creatures/zev939_ai.hpp"

#include <algorithm>
#include <limits>

#include "content/lookup/game_mod_sounds.hpp"
#include "creatures/clip_poses.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "player/api/player_services.hpp"

namespace creatures {

namespace {

// Stands in for the distance to an absent marker or player, so that the "within reach" tests in
// patrol fail without null checks of their own.
constexpr float kFar = std::numeric_limits<float>::infinity();

void say(engine::AudioSource* source, engine::Random& random, const std::vector<engine::AudioClipPtr>& clips) {
    if (!source) return;
    source->setClip(randomClip(random, clips));
    source->play();
}

}  // namespace

void ZEV939AI::describeMethods(engine::MethodTable& m) const {
    m.add("AttackAnim", &ZEV939AI::AttackAnim).add("Step", &ZEV939AI::Step);
}

void ZEV939AI::start() {
    if (const content::GameModSounds* sounds = soundCatalogue(world())) {
        const std::vector<engine::AudioClipPtr>* alerts[] = {&sounds->ZEV939Alert0, &sounds->ZEV939Alert1, &sounds->ZEV939Alert2};
        const std::vector<engine::AudioClipPtr>* attacks[] = {&sounds->ZEV939Attack0, &sounds->ZEV939Attack1, &sounds->ZEV939Attack2};
        // A number outside 0 to 2 leaves both voice lists as they were; the sounds below do not
        // depend on it.
        if (number >= 0 && number <= 2) {
            Alert = *alerts[number];
            Attack = *attacks[number];
        }
        attackSound = sounds->ZEV939Attack;
        Slash = sounds->Slash;
        footsteps = sounds->ZEVStepSFX;
    }
    scale = 1;
    transform().setLocalScale({scale, scale, scale});
    if (!agent) agent = gameObject().getComponent<engine::NavMeshAgent>();
    if (!anim) anim = gameObject().getComponent<engine::Animation>();
    player = findPlayer(world());
}

// Reads the input axes, not the player's position: walking against a wall is heard, being carried
// along is not. Without an input system the player counts as still.
bool ZEV939AI::playerMoving() const {
    const engine::Input* input = world().system<engine::Input>();
    return input && (input->getAxis("Horizontal") != 0 || input->getAxis("Vertical") != 0);
}

void ZEV939AI::show(const std::string& clip) {
    if (anim) showClip(*anim, clip);
}

engine::GameObject* ZEV939AI::marker() const {
    // Content with fewer than four markers walks the ones it has.
    return wayp >= 0 && static_cast<std::size_t>(wayp) < waypoints.size() ? waypoints[static_cast<std::size_t>(wayp)].get()
                                                                           : nullptr;
}

void ZEV939AI::update() {
    if (!player) player = findPlayer(world());
    if (stop) {
        show(idle);
        stopTimer -= world().time().deltaTime;
        if (stopTimer <= 0) stop = false;
    } else {
        // Refilled while it walks or hunts, so that a new stop begins with the full 4 seconds.
        stopTimer = kPauseSeconds;
    }
    const bool moving = playerMoving();
    if (way) {
        patrol(moving);
    } else {
        hunt(moving);
    }
}

void ZEV939AI::patrol(bool moving) {
    const engine::Vec3 at = transform().position();
    engine::GameObject* target = marker();
    const float dWay = target ? engine::distance(target->transform().position(), at) : kFar;
    const float dP = player ? engine::distance(player->transform().position(), at) : kFar;
    // While the player keeps moving between 10 and 15 units away, stop is set again in the same
    // frame the countdown clears it, so the creature stays put. The flag played keeps the alert
    // from sounding again each time.
    if (dP <= kHearReach && moving) {
        if (!stop) {
            heard_.grant(world());
            if (!played) {
                say(aud.get(), world().random(), Alert);
                played = true;
            }
            stop = true;
        }
    } else if (dP <= kHearReach) {
        // Only a player who holds still within earshot rearms the alert; walking out of earshot
        // does not.
        played = false;
    }
    if (dP <= kHuntReach && moving) startHunt();
    if (dWay <= kMarkerReach) {
        stop = true;
        startRoutine(WaypointPause());
        // At most the first four markers are used. With four, wayp goes 3 to 0; with two, 1 to 0.
        const int count = static_cast<int>(std::min<std::size_t>(waypoints.size(), kMarkers));
        wayp = wayp + 1 >= count ? 0 : wayp + 1;
    }
    if (stop) {
        if (agent) agent->setIsStopped(true);
        show(idle);
        return;
    }
    show(walk);
    if (agent && (target = marker())) {
        agent->setDestination(target->transform().position());
        agent->setIsStopped(false);
    }
}

void ZEV939AI::hunt(bool moving) {
    if (!player) return;
    const engine::Vec3 target = player->transform().position();
    const float dP = engine::distance(target, transform().position());
    // Movement does not matter here: once hunted, a player who stands still is run at too.
    if (dP > kBiteReach) {
        show(run);
        if (agent) {
            agent->setSpeed(kHuntSpeed);
            agent->setDestination(target);
            agent->setIsStopped(false);
        }
    }
    // Must follow the block above, which has just set the hunting speed in this same frame.
    // Setting stop as well makes it pause before it takes up the loop again.
    if (dP >= kLoseReach && moving) {
        if (agent) agent->setSpeed(kLoopSpeed);
        way = true;
        stop = true;
    }
    if (dP <= kBiteReach && anim && !attack.empty()) {
        // A bite clip already playing is left to go on; picking anew every frame would keep
        // restarting it.
        const bool biting = std::any_of(attack.begin(), attack.begin() + std::min<std::size_t>(attack.size(), 2),
                                        [&](const std::string& clip) { return holdsClip(*anim, clip); });
        if (!biting) show(attack[static_cast<std::size_t>(world().random().range(0, static_cast<int>(attack.size())))]);
    }
}

// Reached from patrol and from the trigger. The creature's own voice comes from aud, while
// attackSound is played on the player's source.
void ZEV939AI::startHunt() {
    way = false;
    stop = false;
    say(aud.get(), world().random(), Attack);
    if (player) {
        if (auto* source = player->getComponent<engine::AudioSource>(); source && attackSound) source->playOneShot(attackSound);
    }
}

void ZEV939AI::onTriggerEnter(engine::Collider& other) {
    // Touch needs no movement input, so even a motionless player is found this way.
    if (other.gameObject().compareTag("Player")) startHunt();
}

engine::Routine ZEV939AI::WaypointPause() {
    co_await engine::WaitForSeconds{kMarkerPauseSeconds};
    stop = false;
}

void ZEV939AI::AttackAnim() {
    engine::World& w = world();
    if (player::HealthService* health = player ? player->getComponent<player::HealthService>() : nullptr) {
        const float bloodloss = health->getBloodloss();
        // Hands over the raised total, not the bite alone: 50 becomes 75, and 80 becomes 105. From
        // 100 on the player is dead and only the slash is heard.
        if (bloodloss < kDeadAt) health->ChangeHealth(bloodloss + kBite, kDeathText);
    }
    say(hitAud.get(), w.random(), Slash);
}

void ZEV939AI::Step() {
    if (foot) foot->playOneShot(randomClip(world().random(), footsteps));
}

}  // namespace creatures
