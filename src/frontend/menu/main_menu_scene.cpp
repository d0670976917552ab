#include "frontend/menu/main_menu_scene.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/achievements/game_services.hpp"
#include "frontend/menu/game_start.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "frontend/menu/main_menu_windows.hpp"
#include "frontend/menu/menu_rooms.hpp"
#include "frontend/menu/menu_widgets.hpp"
#include "frontend/play/screen_widgets.hpp"
#include "frontend/scenes/generation_scene.hpp"
#include "frontend/settings/settings_panel.hpp"

namespace frontend {

namespace {

using engine::Color;

constexpr Color kBackdrop{0.05f, 0.05f, 0.06f, 1};
// This build's number, against the repository's "version.txt".
constexpr int kBundleVersion = 1;
// Where the camera stands in a background room.
constexpr engine::Vec3 kEyeInRoom{0, 1.7f, -2.5f};

// The mask reads the rectangle from its upper right corner; the button stays where it was.
// The plate is every button's (screenButton); here its cut corners also let presses through.
void maskButton(engine::GameObject& button) {
    auto* rect = button.getComponent<engine::ui::RectTransform>();
    if (!rect) return;
    const engine::Vec2 size = rect->size(), was = rect->pivot(), at = rect->anchoredPosition();
    rect->setPivot({1, 1});
    rect->setAnchoredPosition({at.x + (1 - was.x) * size.x, at.y + (1 - was.y) * size.y});
    button.addComponent<AlphaButtonClickMask>();
}

}  // namespace

void buildMainMenu(engine::World& world) {
    darkFacilityLook(world);
    world.createObject("EventSystemChecker").addComponent<EventSystemChecker>();
    auto& eye = world.createObject("MenuCamera");
    eye.setTag("MainCamera");
    eye.transform().setPosition(kEyeInRoom);
    auto& camera = eye.addComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = kBackdrop;
    eye.addComponent<MainMenuCamera>();

    // The root outlives the menu and carries the hand-over record into the next scene.
    auto& root = world.createObject("MainMenu");
    auto& record = root.addComponent<MainMenuPreferences>();
    auto& menu = root.createChild("GameStart").addComponent<GameStart>();
    menu.mmp = &record;
    menu.bundleVersion = kBundleVersion;
    menu.MainMenuRooms = buildMenuRooms(world);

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
        maskButton(button.gameObject());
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
