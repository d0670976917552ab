/*
 * Builds the pause panel and connects its buttons to PauseMenu's methods. One table gives each
 * main button its object name, label and method, and the loop lays them out and hands them to the
 * menu. The back button and the console are added apart, as the menu shows and hides them on their
 * own.
 */
#include "frontend/play/pause_panel.hpp"

#include "engine/ui/widgets.hpp"
#include "frontend/console/console_panel.hpp"
#include "frontend/console/console_view.hpp"
#include "frontend/play/pause_menu.hpp"
#include "frontend/play/screen_widgets.hpp"

namespace frontend {

namespace {

constexpr float kButtonStep = 60;

}  // namespace

PauseMenu& createPausePanel(engine::GameObject& canvas, engine::GameObject* input) {
    engine::GameObject& panel = backdrop(canvas, "PauseMenu", {0, 0, 0, 0.7f}).gameObject();
    auto& menu = panel.addComponent<PauseMenu>();
    menu.input = input;
    lightText(panel, "Title", "PAUSED", {0, 250}, {600, 60}, 36);

    // The callbacks hold a handle, not a reference, so a click that comes after the menu is gone
    // does nothing.
    engine::Handle<PauseMenu> target = &menu;
    // Turns a method into a click callback: bind(&PauseMenu::Load) gives a function that calls
    // Load() on this menu.
    auto bind = [target](void (PauseMenu::*operation)()) {
        return [target, operation] {
            if (target) ((*target).*operation)();
        };
    };
    struct Entry {
        const char* name;
        const char* label;
        void (PauseMenu::*operation)();
    };
    const Entry entries[] = {{"ResumeButton", "Resume", &PauseMenu::Resume}, {"SaveButton", "Save", &PauseMenu::Save},
                             {"LoadButton", "Load", &PauseMenu::Load},       {"SettingsButton", "Settings", &PauseMenu::Settings},
                             {"ConsoleButton", "Console", &PauseMenu::Console},
                             {"AchievementsButton", "Achievements", &PauseMenu::Achievements},
                             {"QuitButton", "Quit", &PauseMenu::Exit}};
    // The seven buttons run down from 180 in steps of 60, so the last sits at 180 - 6 * 60 = -180,
    // well above the back button at -310.
    float y = 180;
    for (const Entry& e : entries) {
        engine::ui::Button& button = screenButton(panel, e.name, e.label, {0, y}, bind(e.operation));
        menu.buttons.push_back(&button.gameObject());
        // PauseMenu::Save() writes its outcome on this label, so the menu needs a handle to it.
        if (e.operation == &PauseMenu::Save) menu.save = button.gameObject().getComponentInChildren<engine::ui::Text>();
        y -= kButtonStep;
    }
    engine::ui::Button& back = screenButton(panel, "ReturnButton", "Back", {0, -310}, bind(&PauseMenu::Return));
    back.gameObject().setActive(false);
    menu.returnButton = &back.gameObject();
    menu.consoleView = &createConsolePanel(panel).gameObject();
    panel.setActive(false);
    return menu;
}

}  // namespace frontend
