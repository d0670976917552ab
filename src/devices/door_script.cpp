#include "devices/door_script.hpp"

#include "devices/door_registry.hpp"
#include "engine/core/world.hpp"

namespace devices {

void DoorScript::awake() {
    DoorRegistry::of(world()).add(*this);
    RandomForDoorGeneration = world().random().range(1, 999999999);
}

void DoorScript::describeMethods(engine::MethodTable& m) const {
    mapgen::GeneratedDoorService::describeMethods(m);
    m.add("RemoveDuplicateDoor", &DoorScript::RemoveDuplicateDoor);
}

void DoorScript::toggle(bool firstLeaf) {
    // The first leaf's sound stands for both leaves.
    played = !firstLeaf;
    timer = 7;
    ttttimet = 1.35f;
    en = false;
    opened = !opened;
}

void DoorScript::UseDoor(bool forced) {
    if (!forced) return;
    toggle(true);
    if (SecondDoor) SecondDoor->toggle(false);
}

}  // namespace devices
