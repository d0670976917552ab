/*
 * Turns the body to a near player every frame and, once a second, picks the idle or the attack
 * clip by distance. The wound itself is dealt in Attack, which is registered by name. All three
 * measure through distanceToPlayer.
 */
#include "items/apparitions/zev178.hpp"

#include <limits>

#include "content/lookup/load_files.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "items/item_world.hpp"
#include "player/api/player_services.hpp"

namespace items {

void ZEV178::describeMethods(engine::MethodTable& m) const { m.add("AiTick", &ZEV178::AiTick).add("Attack", &ZEV178::Attack); }

void ZEV178::onEnable() { player = playerObject(world()); }

void ZEV178::start() { invokeRepeating("AiTick", 1, 1); }

// Without a player the distance is infinite, so every reach test fails and Attack needs no check
// of its own.
float ZEV178::distanceToPlayer() const {
    return player ? engine::distance(transform().position(), player->transform().position()) : std::numeric_limits<float>::infinity();
}

void ZEV178::update() {
    if (!player || distanceToPlayer() >= kWatchReach) return;
    const engine::Vec3 target = player->transform().position();
    // Aims at the player's x and z but at its own height, so it turns without tilting.
    transform().lookAt({target.x, transform().position().y, target.z});
    if (bones) twitch.step(world(), bones->transform());
}

void ZEV178::AiTick() {
    auto* animation = gameObject().getComponent<engine::Animation>();
    if (!animation || !player) return;
    const float d = distanceToPlayer();
    // Comparing with the current clip keeps a running animation from being restarted at each tick.
    if (d >= kAttackReach && animation->clip != idle) {
        animation->clip = idle;
        animation->play();
    } else if (d < kAttackReach && animation->clip != attack && attack) {
        animation->crossFade(attack->name, kAttackFade);
        // Recorded by hand so that the next tick sees the attack as already playing.
        animation->clip = attack;
    }
}

void ZEV178::Attack() {
    // Measured again here, since the player may have moved away since the last tick.
    if (distanceToPlayer() >= kAttackReach) return;
    engine::World& w = world();
    if (const content::GameModSounds* sounds = activeSounds(w); sounds && !sounds->Slash.empty())
        playOnPlayer(w, sounds->Slash[static_cast<std::size_t>(w.random().range(0, static_cast<int>(sounds->Slash.size())))]);
    auto* health = engine::findProvider<player::HealthService>(w);
    const float wound = w.random().range(0.4f, 0.8f);
    if (!health) return;
    health->setInjuries(health->getInjuries() + wound);
    // Tests the total after this blow, so the wound that reaches the limit kills at once.
    if (health->getInjuries() >= kDeadlyWounds) health->ChangeHealth(1e10f, kDeathText);
}

}  // namespace items
