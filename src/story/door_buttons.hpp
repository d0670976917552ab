#pragma once
// The story hands a door to its buttons, or takes it from them.
namespace devices {
class DoorScript;
}

namespace story {

// Every button on the door's object or below it is given `works` as its door;
// none leaves the buttons working no door. Inactive descendants only when asked.
void setButtonsDoor(devices::DoorScript& door, devices::DoorScript* works, bool includeInactive);

}  // namespace story
