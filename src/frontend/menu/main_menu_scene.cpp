#include "frontend/menu/main_menu_scene.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/achievements/game_services.hpp"
#include "frontend/menu/game_start.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "frontend/menu/main_menu_windows.hpp"
#include "frontend/play/screen_widgets.hpp"
#include "frontend/settings/settings_panel.hpp"

namespace frontend {

namespace {

using engine::Color;

constexpr Color kBackdrop{0.05f, 0.05f, 0.06f, 1};
// This build's number, against the repository's "version.txt".
constexpr int kBundleVersion = 1;

}  // namespace

void buildMainMenu(engine::World& world) {
    auto& eye = world.createObject("MenuCamera");
    eye.setTag("MainCamera");
    auto& camera = eye.addComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = kBackdrop;

    // The root outlives the menu and carries the hand-over record into the next scene.
    auto& root = world.createObject("MainMenu");
    auto& record = root.addComponent<MainMenuPreferences>();
    auto& menu = root.createChild("GameStart").addComponent<GameStart>();
    menu.mmp = &record;
    menu.bundleVersion = kBundleVersion;

    auto& canvas = engine::ui::createCanvas(world, "MenuCanvas").gameObject();
    menu.zevlogo = &lightText(canvas, "Logo", "FACILITY", {0, 250}, {600, 80}, 52).gameObject();

    engine::Handle<GameStart> controller = &menu;
    struct Entry {
        const char* name;
        const char* label;
        void (GameStart::*operation)();
    };
    // In the order of the menu's buttons; the third is the way back from a window.
    const Entry buttons[7] = {{"NewGameButton", "New Game", &GameStart::NewGame},
                              {"LoadGameButton", "Load Game", &GameStart::LoadGame},
                              {"BackButton", "Back", &GameStart::Back},
                              {"SettingsButton", "Settings", &GameStart::Settings},
                              {"CreditsButton", "Credits", &GameStart::Credits},
                              {"ModsButton", "Mods", &GameStart::Mods},
                              {"ExitButton", "Quit", &GameStart::Exit}};
    float y = 140;
    for (std::size_t i = 0; i < menu.Buttons.size(); ++i) {
        const Entry& e = buttons[i];
        const engine::Vec2 at = i == GameStart::kBackButton ? engine::Vec2{0, -290} : engine::Vec2{0, y};
        auto& button = screenButton(canvas, e.name, e.label, at, [controller, op = e.operation] {
            if (controller) ((*controller).*op)();
        });
        menu.Buttons[i] = &button.gameObject();
        if (i != GameStart::kBackButton) y -= 58;
    }

    auto window = [&](GameStart::Window index, const char* name, const char* title) -> engine::GameObject& {
        engine::GameObject& w = menuWindow(canvas, name, title);
        menu.Windows[index] = &w;
        return w;
    };
    buildNewGameWindow(window(GameStart::NewGameWindow, "NewGameWindow", "New Game"), menu);
    buildSavedGamesWindow(window(GameStart::SavedGamesWindow, "SavedGamesWindow", "Saved Games"), menu);
    createSettingsPanel(canvas, window(GameStart::SettingsWindow, "SettingsWindow", "Settings"));
    buildCreditsWindow(window(GameStart::CreditsWindow, "CreditsWindow", "Credits"));
    buildModsWindow(window(GameStart::ModsWindow, "ModsWindow", "Mods"), menu);
    buildNotices(canvas, menu);
    // The bridge lives on across scenes: one for the run, made by the first menu.
    if (!world.findObjectOfType<GameServices>(true)) world.createObject("GameServices").addComponent<GameServices>();
    // The scene opens with Safe on and its text shown.
    menu.Safe();
}

}  // namespace frontend
