#pragma once
// The player's object, as the other subsystems find it: the object that
// carries the health component, which also carries the player's audio source;
// before the health exists, the object tagged "Player" is the same object.
#include "engine/core/game_object.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "player/api/player_services.hpp"

namespace player {

inline engine::GameObject* playerObject(engine::World& w) {
    if (auto* health = engine::findProvider<HealthService>(w)) return &engine::componentOf(health)->gameObject();
    return w.findWithTag("Player");
}

}  // namespace player
