#pragma once
// The real game started up to its main menu, in a data folder and settings
// store of its own, with the UI taking the pointer as a player's.
#include <string>

#include "content/mods/mod_repository.hpp"
#include "engine/platform/settings.hpp"
#include "engine/render/render_services.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "frontend/facility_run.hpp"
#include "frontend/menu/game_start.hpp"
#include "frontend/menu/main_menu_preferences.hpp"

namespace menutest {

namespace fs = std::filesystem;

struct MenuRun {
    modtest::GameSandbox sandbox;  // before the game: the menu reads the store as it starts
    frontendtest::FacilityRun game;
    frontend::GameStart* menu = nullptr;
    engine::SceneRenderer* renderer = nullptr;

    // With a repository base, the menu asks it for the version as it starts.
    // With a first scene, the run opens there and goes no further by itself.
    // With a window, the run draws into it (the widgets over the scene).
    explicit MenuRun(const std::string& repository = "http://127.0.0.1:9/", const char* firstScene = nullptr,
                     engine::Window* window = nullptr) {
        engine::Settings::global().setString("modRepository", repository);
        if (window) {
            engine::addRenderServices(game.world);
            renderer = &game.world.addSystem<engine::SceneRenderer>(*window);
        }
        game.world.addSystem<engine::ui::UiSystem>(game.world);
        if (firstScene) {
            game.world.loadSceneNow(firstScene);
            return;
        }
        game.startUp();
        menu = game.world.findObjectOfType<frontend::GameStart>();
    }

    engine::World& world() { return game.world; }
    fs::path saves() const { return sandbox.data() / "saves"; }
    frontend::MainMenuPreferences& record() { return *world().findObjectOfType<frontend::MainMenuPreferences>(true); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world().step(engine::World::kHeadlessStep);
    }
    void runFor(double seconds) { step(static_cast<int>(seconds / engine::World::kHeadlessStep + 0.5)); }

    // A left click at the middle of the object's rectangle, as the mouse gives
    // it: the pointer comes to rest there a frame before the button goes down.
    void clickAt(const engine::GameObject& object) {
        step();
        const engine::ui::Rect r = object.getComponent<engine::ui::RectTransform>()->screenRect();
        clickAtPoint({r.x + r.width / 2, r.y + r.height / 2});
    }
    void clickAtPoint(engine::Vec2 point) {
        game.input->moveMouseTo(point);
        step();
        game.input->pressMouseButton(0);
        step();
        game.input->releaseMouseButton(0);
        step();
    }
    // The first active object of that name, anywhere in the scene.
    engine::GameObject* find(const std::string& name) {
        for (engine::GameObject* object : world().allObjects())
            if (object->name() == name && object->activeInHierarchy()) return object;
        return nullptr;
    }
    bool click(const std::string& name) {
        engine::GameObject* object = find(name);
        if (!object) return false;
        clickAt(*object);
        return true;
    }
    bool shown(const std::string& name) { return find(name) != nullptr; }
};

}  // namespace menutest
