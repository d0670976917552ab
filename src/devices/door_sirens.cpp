/*
 * Stores a siren as the door's own, so it outlasts a borrowed one; false means no door.
 */
#include "devices/door_sirens.hpp"

#include "devices/door_script.hpp"

namespace devices {

bool DoorSirens::setSiren(engine::GameObject& object, engine::AudioClipPtr siren) const {
    auto* door = object.getComponent<DoorScript>();
    if (!door) return false;
    door->setOwnSiren(std::move(siren));
    return true;
}

}  // namespace devices
