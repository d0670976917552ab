// The statue's frame: frozen while seen, the chase and the kill, the reactions
// to a sighting, and the boxed statue's follow.
#include "creatures/senses.hpp"
#include "creatures/zev173_ai.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "player/api/player_services.hpp"
#include "world/room_templates.hpp"

namespace creatures {

namespace {

// The sting of a sudden close sighting, by the draw from 1 to 5.
constexpr std::size_t kCloseStings[] = {1, 2, 9, 10, 14};
constexpr std::size_t kFarSting = 3;
constexpr int kRattleOdds = 699;

}  // namespace

void ZEV173AI::update() {
    if (!player) findPlayerAgain();
    const float dt = world().time().deltaTime;
    if (captured) {
        boxedFollow(dt);
        return;
    }
    LastSeen += dt;
    const bool inView = seen();
    if (inView || !canMove) {
        // Stone does not slide: it stands the moment it is seen.
        if (agent) {
            agent->setIsStopped(true);
            agent->halt();
        }
        setMovingVolume(0);
    } else if (seePlayer) {
        horrorPlayed = false;
        MoveTowardsTarget();
        setMovingVolume(kMovingVolume);
    }
    if (inView && !horrorPlayed) sightingReactions();
}

void ZEV173AI::MoveTowardsTarget() {
    if (agent) {
        agent->setIsStopped(false);
        agent->setSpeed(kChaseSpeed);
    }
    if (!player) return;
    const engine::Vec3 target = player->transform().position();
    const float d = engine::distance(transform().position(), target);
    faceFlat(target);
    player::HealthService* health = playerHealth(world());
    // God mode keeps the player alive, so the kill would only repeat its sound every frame.
    if (d <= kKillReach && health && health->getBloodloss() < kDeadAt && !health->getGodmode()) {
        if (audio) {
            audio->setClip(randomClip(world().random(), killed));
            audio->play();
        }
        auto* hub = world().findObjectOfType<world::RoomTemplates>();
        health->ChangeHealthWithoutBlood(kKillAmount, deathTextIn(hub ? hub->roomName : std::string()));
    }
    if (agent) agent->setDestination(target);
}

void ZEV173AI::sightingReactions() {
    dist = player ? engine::distance(transform().position(), player->transform().position()) : 0;
    if (!player) return;  // the reactions wait for a player to react to
    engine::Random& random = world().random();
    if (dist < kStingReach && LastSeen > kStingPause) {
        if (audiohorror) audiohorror->playOneShot(clipAt(horrorSFX, kFarSting));
        LastSeen = 0;
    }
    if (dist < kCloseReach && random.range(1, kRattleOdds + 1) == 1) {
        const int which = random.range(0, 2);
        if (audioRattle) audioRattle->playOneShot(clipAt(RattleSFX, static_cast<std::size_t>(which)));
    }
    if (dist < kCloseReach && LastDist > kCloseFrom) {
        const int draw = random.range(1, 6);
        if (audiohorror) audiohorror->playOneShot(clipAt(horrorSFX, kCloseStings[draw - 1]));
    }
    horrorPlayed = true;
    LastDist = dist;
}

void ZEV173AI::boxedFollow(float dt) {
    // A soldier gone from the game leaves its box where it stands.
    if (!ntf) return;
    const engine::Vec3 soldier = ntf->transform().position();
    const engine::Vec3 at = transform().position();
    if ((soldier - at).sqrMagnitude() > 4) {
        transform().setPosition(engine::moveTowards(at, soldier + engine::Vec3{0, 1, 0}, kBoxSpeed * dt));
        faceFlat(soldier);
    }
    if (engine::distance(transform().position(), soldier) > kBoxLag)
        transform().setPosition(soldier + engine::Vec3{0, 1, 0});
}

}  // namespace creatures
