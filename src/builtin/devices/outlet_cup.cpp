/*
 * Makes an inactive cup under this object when it wakes and hands it to the machine.
 */
#include "builtin/devices/outlet_cup.hpp"

#include "engine/core/world.hpp"

namespace builtin {

void OutletCup::awake() {
    if (!cup || !machine) return;
    engine::GameObject& made = world().instantiate(cup, transform().position(), engine::Quat::identity(), &transform());
    made.setActive(false);
    machine->cup = &made;
}

}  // namespace builtin
