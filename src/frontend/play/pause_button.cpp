/*
 * Turns key presses into calls on the pause menu, whose own open and close steps do the pausing.
 */
#include "frontend/play/pause_button.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "frontend/play/pause_menu.hpp"

namespace frontend {

void PauseButton::update() {
    const engine::Input* in = world().system<engine::Input>();
    if (!in || !PauseMenu || (deathScreen && deathScreen->activeInHierarchy())) return;
    if (in->getKeyDown(engine::KeyCode::Escape)) PauseMenu->setActive(true);
    if (in->getKeyDown(engine::KeyCode::F3)) toggleConsole();
}

void PauseButton::toggleConsole() {
    auto* menu = PauseMenu->getComponent<frontend::PauseMenu>();
    if (!menu) return;
    if (menu->consoleShown()) {
        // Return() comes first, so the menu shows its buttons again the next time it opens.
        menu->Return();
        if (openedForConsole_) menu->Resume();
        openedForConsole_ = false;
        return;
    }
    const bool wasOpen = PauseMenu->activeSelf();
    PauseMenu->setActive(true);
    // The opening may be refused to a player hiding from a creature.
    if (!PauseMenu->activeSelf()) return;
    // F3 during play finds the menu closed and stores true, so the next F3 resumes the game; F3
    // from an open menu stores false, and the next one only goes back to the buttons.
    openedForConsole_ = !wasOpen;
    menu->Console();
}

}  // namespace frontend
