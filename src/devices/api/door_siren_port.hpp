#pragma once
// The door record belongs to the door subsystem; a scene's sound loader gives a
// checkpoint door its siren through this port, which the door subsystem
// provides on the world.

#include "engine/core/assets.hpp"
#include "engine/core/game_object.hpp"

namespace content {

class DoorSirenPort {
public:
    virtual ~DoorSirenPort() = default;
    // Sets the siren of the object's door record; false when it carries none.
    virtual bool setSiren(engine::GameObject& object, engine::AudioClipPtr siren) const = 0;
};

}  // namespace content
