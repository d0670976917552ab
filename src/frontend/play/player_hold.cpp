/*
 * Records the state of two player components and the cursor, changes them, and later puts the
 * record back. Holds are not counted: a repeated hold() does nothing, and the first release() ends
 * it.
 */
#include "frontend/play/player_hold.hpp"

#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "player/api/player_services.hpp"

namespace frontend {

namespace {

template <class I>
void switchOff(engine::World& world, engine::Handle<engine::Component>& held, bool& wasEnabled) {
    held = engine::componentOf(engine::findProvider<I>(world));
    if (!held) return;
    // Noted before the switch, so a component that was already off stays off after release.
    wasEnabled = held->enabled();
    held->setEnabled(false);
}

}  // namespace

void PlayerHold::hold(engine::World& world) {
    // A second pass would record the switched-off state as the one to return to, and release would
    // leave the player without controls.
    if (holding_) return;
    holding_ = true;
    switchOff<player::FirstPersonControllerService>(world, controller_.component, controller_.wasEnabled);
    switchOff<player::BlinkService>(world, blink_.component, blink_.wasEnabled);
    if (auto* input = world.system<engine::Input>()) {
        cursorWasLocked_ = input->cursorLocked();
        cursorWasVisible_ = input->cursorVisible();
        input->setCursorLocked(false);
        input->setCursorVisible(true);
    }
}

void PlayerHold::release(engine::World& world) {
    if (!holding_) return;
    holding_ = false;
    for (Held* held : {&controller_, &blink_}) {
        // The handle is empty when the service was not found, or when the component has gone
        // since.
        if (held->component) held->component->setEnabled(held->wasEnabled);
        held->component = nullptr;
    }
    if (auto* input = world.system<engine::Input>()) {
        input->setCursorLocked(cursorWasLocked_);
        input->setCursorVisible(cursorWasVisible_);
    }
}

}  // namespace frontend
