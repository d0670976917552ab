#include "frontend/menu/main_menu_scene.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/menu/game_start.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "frontend/play/screen_widgets.hpp"

namespace frontend {

namespace {

using engine::Color;

constexpr Color kBackdrop{0.05f, 0.05f, 0.06f, 1};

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

    auto& canvas = engine::ui::createCanvas(world, "MenuCanvas").gameObject();
    lightText(canvas, "Title", "FACILITY", {0, 220}, {600, 80}, 48);
    auto& window = engine::ui::createRect(canvas, "NewGameWindow", {0, 0}, {420, 300}).gameObject();
    lightText(window, "NameLabel", "Save name", {0, 110}, {380, 24}, 16);
    menu.Name = &engine::ui::createInputField(window, "Name", {0, 75}, {360, 36}, "Enter a save name");
    lightText(window, "SeedLabel", "Map seed (optional)", {0, 25}, {380, 24}, 16);
    menu.mapSeed = &engine::ui::createInputField(window, "MapSeed", {0, -10}, {360, 36}, "Random");
    auto& start = engine::ui::createButton(window, "StartButton", "Start", {0, -80}, {200, 44});
    engine::Handle<GameStart> controller = &menu;
    start.onClick.addListener([controller] {
        if (controller) controller->New();
    });
    auto& wait = engine::ui::createRect(canvas, "WaitWindow", {0, -200}, {420, 40}).gameObject();
    lightText(wait, "Text", "Loading...", {0, 0}, {420, 40}, 20);
    menu.WaitWindow = &wait;
}

}  // namespace frontend
