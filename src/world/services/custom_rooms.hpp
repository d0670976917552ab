#pragma once
#include "engine/core/component.hpp"

namespace world {

// The saved identity of a room or object. The culling reads the tag and name of
// the object that carries it; the custom-room and save subsystems derive from it.
class LevelObjectService : public engine::Component {};

}  // namespace world
