/*
 * Holds the two steps each guard's firing chain shares: livingTarget() decides whether there is
 * still someone to hit, and shootPlayerOnce() then delivers one shot.
 */
#include "story/intro/gunfire.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "player/api/player_services.hpp"

namespace story {

player::HealthService* livingTarget(engine::World& world) {
    auto* health = engine::findProvider<player::HealthService>(world);
    // A blood loss of 99 still counts as alive; 100 ends the chain.
    return health && health->getBloodloss() < 100 ? health : nullptr;
}

void shootPlayerOnce(engine::World& world, player::HealthService& health, engine::AudioSource* source,
                     const engine::AudioClipPtr& shot, float damage) {
    if (source && shot) source->playOneShot(shot);
    health.ChangeHealth(damage, "");
    if (auto* shake = engine::findProvider<player::ScreenShakeService>(world)) shake->ShakeCamera(2, 0.1f);
}

}  // namespace story
