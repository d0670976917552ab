/*
 * Holds the chase back behind a countdown that starts anew on each enable. The cry ends the
 * countdown and sets running, which lets update send the agent after the player. The kill is not
 * in update: it starts the attack clip, whose event calls Attack through the method table.
 */
#include "creatures/zev860_ai.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "creatures/clip_poses.hpp"
#include "creatures/senses.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "player/api/player_services.hpp"

namespace creatures {

void ZEV860AI::describeMethods(engine::MethodTable& m) const { m.add("Attack", &ZEV860AI::Attack); }

void ZEV860AI::onEnable() {
    player::HealthService* health = playerHealth(world());
    player = health ? &engine::componentOf(health)->gameObject() : nullptr;
    timer = kHeadStart;
    running = false;
    // The path is dropped after the warp so that the agent does not walk on towards a goal from an
    // earlier hunt.
    if (agent && spawnpoint) {
        agent->warp(spawnpoint->transform().position());
        agent->resetPath();
    }
}

void ZEV860AI::update() {
    engine::World& w = world();
    if (timer > 0) {
        timer -= w.time().deltaTime;
    } else if (!running) {
        if (const content::GameModSounds* sounds = soundCatalogue(w)) playOnHealth(w, randomClip(w.random(), sounds->ZEV860Chase));
        running = true;
    }
    if (!player) return;
    const engine::Vec3 target = player->transform().position();
    // This test comes before running is looked at, so a player within 5 units is struck at even
    // during the head start.
    if (engine::distance(target, transform().position()) < kStrikeReach) {
        if (anim) fadeToClip(*anim, attack, kFadeSeconds, true);
    } else if (running) {
        if (anim) fadeToClip(*anim, run, kFadeSeconds, true);
        if (agent) agent->setDestination(target);
    }
}

void ZEV860AI::Attack() {
    engine::World& w = world();
    if (const content::GameModSounds* sounds = soundCatalogue(w)) playOnHealth(w, randomClip(w.random(), sounds->Slash));
    player::HealthService* health = playerHealth(w);
    // A dead player is not killed again.
    if (health && health->getBloodloss() < kDeadAt) health->ChangeHealth(kKillAmount, "");
}

}  // namespace creatures
