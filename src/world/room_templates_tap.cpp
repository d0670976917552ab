// A tap presses the push button that the on-screen hand points at.
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "world/room_templates.hpp"
#include "world/services/devices.hpp"

namespace world {

void RoomTemplates::update() {
    auto* in = world().system<engine::Input>();
    if (in && in->primaryPointerDown()) pressHandButton();
}

void RoomTemplates::pressHandButton() {
    if (!usehand) return;
    auto* button = usehand->getComponent<TesthandService>();
    if (!button) return;  // other hand targets take their taps themselves
    DoorScriptService* door = button->door.get();
    if (!door) {
        ShowText(button->key ? "The keycard was inserted into the slot but nothing happened."
                             : "You pushed the button but nothing happened.");
        return;
    }
    ElevatorService* elevator = door->elev.get();
    if (!elevator) {
        door->UseDoor(false);
        return;
    }
    const bool callButton = button->elevFloor != 0;
    if (elevator->timer > 0) {
        if (callButton) ShowText("You already called the elevator");
        return;
    }
    if (elevator->i == button->elevFloor) {
        ShowText("The elevator is already on this floor.");
        return;
    }
    if (callButton) ShowText("You called the elevator.");
    door->UseDoor(false);
}

}  // namespace world
