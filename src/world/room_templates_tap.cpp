// A tap presses the push button that the on-screen hand points at.
#include "engine/core/world.hpp"
#include "engine/ui/ui_system.hpp"
#include "world/room_templates.hpp"
#include "devices/api/devices_services.hpp"

namespace world {

void RoomTemplates::update() {
    // A frozen game is under a menu: its clicks and the console's typed "e" are no use of the hand.
    if (world().time().timeScale == 0) return;
    // A tap on a widget is the widget's alone.
    if (engine::ui::worldTapThisFrame(world())) pressHandButton();
}

void RoomTemplates::pressHandButton() {
    if (!usehand) return;
    auto* button = usehand->getComponent<devices::TesthandService>();
    if (!button) return;  // other hand targets take their taps themselves
    devices::DoorScriptService* door = button->getDoor();
    if (!door) {
        ShowText(button->getKey() ? "The keycard was inserted into the slot but nothing happened."
                             : "You pushed the button but nothing happened.");
        return;
    }
    devices::ElevatorService* elevator = door->getElevator();
    if (!elevator) {
        door->UseDoor(false);
        return;
    }
    const bool callButton = button->getElevFloor() != 0;
    if (elevator->getTimer() > 0) {
        if (callButton) ShowText("You already called the elevator");
        return;
    }
    if (elevator->getFloor() == button->getElevFloor()) {
        ShowText("The elevator is already on this floor.");
        return;
    }
    if (callButton) ShowText("You called the elevator.");
    door->UseDoor(false);
}

}  // namespace world
