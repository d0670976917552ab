#pragma once
// The sliding door and its call buttons that device kinds build into their
// own frames: the door object in the door's own units (scaled as the
// generated doors are, so that the controller's clips move its leaves), and
// buttons wired to it.
#include <string>

#include "builtin/devices/device_builders.hpp"
#include "devices/door_script.hpp"
#include "engine/anim/animator_controller.hpp"

namespace builtin {

struct DoorLook {
    engine::AnimatorControllerPtr controller;
    engine::MeshPtr leaf, button;
    engine::MaterialPtr leafMaterial, buttonMaterial;
};

// The look of a door moved by the named controller; none, with the reason,
// when animations.json lacks the controller.
bool doorLook(const DeviceKit& kit, const char* controller, const char* leafTexture, DoorLook& look, std::string* error);

// The door object "name" at `at` below `parent`: its record, its own sound
// source, its animator and the two leaves "Door1" and "Door2".
devices::DoorScript& addDoor(engine::GameObject& parent, const char* name, engine::Vec3 at, const DoorLook& look);

// The holder of a door's buttons, in the door's hierarchy as a generated
// door keeps them (whatever rewires or kills a door's buttons looks there),
// at the door's point but in the frame's units rather than the door's.
engine::GameObject& buttonMount(devices::DoorScript& door);

// A button that uses `door`, at `at` below `parent`, facing its +z turned by
// `turn`; `floor` is the elevator floor it calls from, 0 for none.
engine::GameObject& addButton(engine::GameObject& parent, const DoorLook& look, devices::DoorScript& door, engine::Vec3 at,
                              float turn, int floor);

}  // namespace builtin
