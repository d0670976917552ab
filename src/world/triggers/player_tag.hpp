#pragma once
#include "engine/physics/collider.hpp"

namespace world {

// Most triggers act only on the player's own object.
inline bool isPlayer(const engine::Collider& other) { return other.gameObject().compareTag("Player"); }

}  // namespace world
