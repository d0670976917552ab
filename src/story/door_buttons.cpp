/*
 * Rewrites the door handle held by each button found under a door's object; the door itself is not
 * changed.
 */
#include "story/door_buttons.hpp"

#include "devices/door_script.hpp"
#include "devices/testhand.hpp"
#include "engine/core/game_object.hpp"

namespace story {

void setButtonsDoor(devices::DoorScript& door, devices::DoorScript* works, bool includeInactive) {
    for (devices::testhand* button : door.gameObject().getComponentsInChildren<devices::testhand>(includeInactive))
        button->door = works;
}

}  // namespace story
