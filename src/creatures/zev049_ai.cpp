// The plague doctor's roaming, following, ring and kill, and its relocation.
#include "creatures/zev049_ai.hpp"

#include <cmath>

#include "content/lookup/game_mod_sounds.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "items/api/items_status.hpp"
#include "player/api/player_services.hpp"
#include "squad/api/squad_services.hpp"

namespace creatures {

namespace {

squad::NTFWayPointService* markerOn(const engine::GameObject* object) {
    return object ? object->getComponent<squad::NTFWayPointService>() : nullptr;
}

// The reference cast throws std::bad_cast if a marker is not a component.
engine::Vec3 positionOf(const squad::NTFWayPointService& marker) {
    return dynamic_cast<const engine::Component&>(marker).transform().position();
}

}  // namespace

void ZEV049AI::describeMethods(engine::MethodTable& m) const {
    m.add("AiTick", &ZEV049AI::AiTick)
        .add("OpenNearbyDoors", &ZEV049AI::OpenNearbyDoors)
        .add("Check", &ZEV049AI::Check)
        .add("ForgetTarget", &ZEV049AI::ForgetTarget)
        .add("Step", &ZEV049AI::Step);
}

void ZEV049AI::start() {
    InitAi();
    invokeRepeating("AiTick", kTickSeconds, kTickSeconds);
    invokeRepeating("OpenNearbyDoors", kDoorsFirst, kDoorsEvery);
    invokeRepeating("Check", kCheckFirst, kCheckEvery);
    invokeRepeating("ForgetTarget", kForgetEvery, kForgetEvery);
}

void ZEV049AI::InitAi() {
    player = findPlayer(world());
    const content::GameModSounds* sounds = soundCatalogue(world());
    if (!sounds) return;
    searching = sounds->ZEV049searching;
    spotted = sounds->ZEV049spotted;
    step = sounds->ZEV049Step;
    kidnap = sounds->ZEV049kidnap;
    takeOffHazmat = sounds->ZEV049TakeOffHazmat;
    detectedInChamber = sounds->ZEV049DetectedInChamber;
    zev714 = sounds->ZEV049Equipped714;
    if (breath) {
        breath->setClip(sounds->ZEV049Breath);
        breath->play();
    }
}

float ZEV049AI::distanceToPlayer() const {
    // Infinity makes the reach test in follow() fail without a player. Check() asks for a large
    // distance instead and so has to test the player first.
    return player ? engine::distance(player->transform().position(), transform().position()) : INFINITY;
}

float ZEV049AI::DistanceToWaypoint(const squad::NTFWayPointService& marker) const {
    return engine::distance(transform().position(), positionOf(marker));
}

void ZEV049AI::voiceLine(const engine::AudioClipPtr& clip) {
    // An empty list gives no line; the next tick tries again.
    if (!clip) return;
    if (voice) {
        voice->setClip(clip);
        voice->play();
    }
    // The pause includes the clip itself: a clip of 4 seconds sets 7 to 12 seconds, which AiTick()
    // counts down by 0.5.
    const float length = clip->length();
    voiceInt = world().random().range(length + 3, length + 8);
}

// True only when the clip changes. The callers start a fade or the kill animation on true alone,
// so a tick that asks for the current clip does not restart it; an unknown clip also gives false.
bool ZEV049AI::makeCurrent(const std::string& clip) {
    if (!anim) return false;
    engine::AnimationClipPtr wanted = anim->getClip(clip);
    if (!wanted || anim->clip == wanted) return false;
    anim->clip = wanted;
    return true;
}

void ZEV049AI::standIdle() {
    if (makeCurrent(idle)) anim->crossFade(idle, kFade);
}

void ZEV049AI::walkWith(const std::string& clip) {
    if (!makeCurrent(clip)) return;
    if (engine::AnimationState* state = anim->state(clip)) state->speed = kWalkSpeed;
    anim->crossFade(clip, kFade);
}

// Choosing comes before moving, so a marker picked in roam() is walked to in the same tick. The
// sight test comes last, so a newly seen player is followed from the next tick, half a second
// later.
void ZEV049AI::AiTick() {
    if (!player) player = findPlayer(world());
    voiceInt -= kTickSeconds;
    if (playerDetected) {
        follow();
    } else {
        roam();
    }
    MoveToWaypoint();
    sightTest();
}

void ZEV049AI::roam() {
    if (voiceInt <= 0) voiceLine(randomClip(world().random(), searching));
    if (waypoint) {
        if (engine::distance(waypoint->transform().position(), transform().position()) <= kArrived) {
            standIdle();
            if (auto* marker = markerOn(waypoint.get())) marker->Stop049();
            waypoint = nullptr;
        }
        return;  // the next marker is chosen in the next tick
    }
    chooseMarker();
}

void ZEV049AI::chooseMarker() {
    waypoints.clear();
    const float height = transform().position().y;
    squad::NTFWayPointService* nearest = nullptr;
    // While canMove is false no marker is looked at, and the figure stands idle unless it already
    // has a waypoint or a player to follow.
    if (canMove)
        for (squad::NTFWayPointService* marker : world().findObjectsOfType<squad::NTFWayPointService>())
            if (!marker->getStop049() && std::abs(positionOf(*marker).y - height) < kLevel) {
                waypoints.emplace_back(engine::componentOf(marker));
                if (!nearest || DistanceToWaypoint(*marker) < DistanceToWaypoint(*nearest)) nearest = marker;
            }
    if (!nearest) {
        standIdle();
        return;
    }
    waypoint = &engine::componentOf(nearest)->gameObject();
}

void ZEV049AI::follow() {
    engine::World& w = world();
    met_.grant(w);
    if (voiceInt <= 0) voiceLine(randomClip(w.random(), spotted));
    player::HealthService* health = playerHealth(w);
    const bool inReach = health && distanceToPlayer() <= kReach && health->getBloodloss() < kDeadAt && !health->getGodmode();
    if (!inReach) {
        // Leaving reach restores the full count, so the ring holds for its whole time again at the
        // next approach.
        zev714Times = kRingTicks;
        return;
    }
    auto* items = engine::findProvider<items::ItemsStatusService>(w);
    if (items && items->getWearing714()) {
        // The count runs from 8: seven ticks return with 7 down to 1 left, and the eighth reaches
        // 0, takes the ring off and goes on to the kill in the same tick. The line is spoken only
        // at 8, in the first of them.
        if (zev714Times == kRingTicks) voiceLine(zev714);
        --zev714Times;
        if (zev714Times > 0) return;
        // Through the inventory, so that the ring's slot and the worn state agree.
        items->takeOff714();
    }
    if (makeCurrent(kill)) anim->play(kill);
    health->ChangeHealthWithoutBlood(kKillAmount, kDeathText);
}

void ZEV049AI::MoveToWaypoint() {
    if (playerDetected) {
        player::HealthService* health = playerHealth(world());
        // A dead player is no longer followed, which also keeps the kill clip started in follow()
        // from being replaced by the walk.
        if (!player || (health && health->getBloodloss() >= kDeadAt)) return;
        walkWith(walk_detected);
        if (agent) agent->setDestination(player->transform().position());
        return;
    }
    if (!waypoint) {
        standIdle();
        return;
    }
    squad::NTFWayPointService* marker = markerOn(waypoint.get());
    if (marker && marker->getStop049()) {
        waypoint = nullptr;
        return;
    }
    walkWith(walk);
    // A marker 300 or more units away is given up, and roam() chooses again in its next tick.
    if (engine::distance(waypoint->transform().position(), transform().position()) >= kTooFar) {
        if (marker)
            std::erase_if(waypoints, [&](const engine::Handle<engine::Component>& m) { return m.get() == engine::componentOf(marker); });
        waypoint = nullptr;
        return;
    }
    if (agent) agent->setDestination(waypoint->transform().position());
}

void ZEV049AI::sightTest() {
    // Beyond 15 units, and when the ray hits nothing, seePlayer keeps its last value: a player who
    // was in sight and then runs off is still followed. Only a blocked ray clears it.
    if (!player || distanceToPlayer() > kSeeReach) return;
    const engine::Vec3 eye = transform().position() + engine::Vec3{0, kEyeHeight, 0};
    switch (lookFor(world(), eye, player->transform().position(), "Player")) {
        case Sight::Nothing: return;
        case Sight::Blocked: seePlayer = false; return;
        case Sight::Target: break;
    }
    seePlayer = true;
    if (playerDetected) return;
    canMove = true;
    // A line spoken here also sets voiceInt, so follow() does not talk over it in the next tick.
    voiceLine(randomClip(world().random(), spotted));
    playerDetected = true;
}

void ZEV049AI::Check() {
    engine::World& w = world();
    if (!player) player = findPlayer(w);
    if (!player || distanceToPlayer() <= kRelocateFrom) return;
    const engine::Vec3 from = player->transform().position();
    std::vector<squad::NTFWayPointService*> fit;
    for (squad::NTFWayPointService* marker : w.findObjectsOfType<squad::NTFWayPointService>()) {
        const float d = engine::distance(positionOf(*marker), from);
        if (d > kMarkerNear && d < kMarkerFar) fit.push_back(marker);
    }
    if (fit.empty()) return;
    squad::NTFWayPointService* chosen = fit[static_cast<std::size_t>(w.random().range(0, static_cast<int>(fit.size())))];
    const engine::Vec3 at = positionOf(*chosen);
    // Compared with the creature's own height, not the player's: from height 0 a marker at 4
    // becomes the waypoint to walk to, while one at 12 is reached by a warp.
    if (std::abs(at.y - transform().position().y) < kLevel) {
        waypoint = &engine::componentOf(chosen)->gameObject();
    } else if (agent) {
        agent->warp(at);
    }
}

// Runs every 8 seconds, so after a ray is blocked the chase can go on for up to 8 seconds more,
// and a fresh sighting before the check keeps it going.
void ZEV049AI::ForgetTarget() {
    if (!seePlayer) playerDetected = false;
}

void ZEV049AI::Step() {
    if (footSteps) footSteps->playOneShot(randomClip(world().random(), step));
}

}  // namespace creatures
