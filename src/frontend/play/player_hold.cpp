#include "frontend/play/player_hold.hpp"

#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "player/api/player_services.hpp"

namespace frontend {

void PlayerHold::hold(engine::World& world) {
    if (holding_) return;
    holding_ = true;
    controller_ = engine::componentOf(engine::findProvider<player::FirstPersonControllerService>(world));
    if (controller_) {
        controllerWasEnabled_ = controller_->enabled();
        controller_->setEnabled(false);
    }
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
    if (controller_) controller_->setEnabled(controllerWasEnabled_);
    controller_ = nullptr;
    if (auto* input = world.system<engine::Input>()) {
        input->setCursorLocked(cursorWasLocked_);
        input->setCursorVisible(cursorWasVisible_);
    }
}

}  // namespace frontend
