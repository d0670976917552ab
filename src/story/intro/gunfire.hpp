#pragma once
// The opening's guards firing at the player, one shot of a chain at a time.
#include "engine/core/assets.hpp"

namespace engine {
class AudioSource;
class World;
}  // namespace engine
namespace player {
class HealthService;
}

namespace story {

// The guards' chains end once the player is dead (blood loss 100) or there is no player to hit.
player::HealthService* livingTarget(engine::World& world);
// The gunshot over whatever the source plays, the hit with no death text and the camera's jolt.
void shootPlayerOnce(engine::World& world, player::HealthService& health, engine::AudioSource* source,
                     const engine::AudioClipPtr& shot, float damage);

}  // namespace story
