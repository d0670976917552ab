/*
 * Builds the death screen's objects and connects them to a DieScreen on the root. The texts and
 * buttons sit on the backdrop panel, which DieScreen::Show reveals. DieScreen::fill recognises
 * "DeathMSG", "SaveText" and "LoadGame" by object name, so those names must change in both places
 * together.
 */
#include "frontend/play/die_panel.hpp"

#include "engine/ui/widgets.hpp"
#include "frontend/play/die_screen.hpp"
#include "frontend/play/screen_widgets.hpp"

namespace frontend {

DieScreen& createDiePanel(engine::GameObject& canvas, engine::GameObject* input) {
    engine::GameObject& root = engine::ui::createRect(canvas, "DieScreen", {0, 0}, {0, 0}).gameObject();
    root.getComponent<engine::ui::RectTransform>()->stretchToParent();
    auto& screen = root.addComponent<DieScreen>();
    screen.input = input;

    engine::ui::Image& back = backdrop(root, "DS", {0.08f, 0, 0, 0.92f});
    engine::GameObject& panel = back.gameObject();
    screen.DS = &panel;
    screen.art.pauseMenu = &back;
    lightText(panel, "Title", "YOU DIED", {0, 250}, {600, 60}, 40);
    auto& message = lightText(panel, "DeathMSG", "", {0, 110}, {900, 170}, 20);
    message.alignment = engine::ui::TextAnchor::MiddleCenter;
    // DIFF, SAVENAME and MAPSEED are the words fill replaces; one spelled differently here would
    // stay on the screen as it is.
    lightText(panel, "SaveText", "Difficulty: DIFF     Save: SAVENAME     Map seed: MAPSEED", {0, -20}, {1000, 40}, 18);

    // The buttons keep a handle and test it on each click, so a click does nothing once the handle
    // is empty.
    engine::Handle<DieScreen> target = &screen;
    auto& load = screenButton(panel, "LoadGame", "Load game", {-150, -120}, [target] {
        if (target) target->Load();
    });
    auto& quit = screenButton(panel, "Quit", "Main menu", {150, -120}, [target] {
        if (target) target->Quit();
    });
    screen.art.menuBlack = {load.gameObject().getComponent<engine::ui::Image>(), quit.gameObject().getComponent<engine::ui::Image>()};
    panel.setActive(false);
    return screen;
}

}  // namespace frontend
