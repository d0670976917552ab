#pragma once
// The play screen with the screens over it, as the game scene has them, on a
// small scene: the hub, the difficulty, the player with stand-ins for its
// health, stamina and controller, and a stand-in for the save.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/input.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/ui/ui_system.hpp"
#include "frontend/play/die_screen.hpp"
#include "frontend/play/end_screen.hpp"
#include "frontend/play/gm.hpp"
#include "frontend/play/pause_menu.hpp"
#include "frontend/play/play_hud.hpp"
#include "frontend/play/play_screens.hpp"
#include "frontend/play/super_nv.hpp"
#include "frontend/play/wake_up.hpp"
#include "testkit/world/world_scene.hpp"

namespace playtest {

// The data folder moved to a fresh folder of its own for the test's life.
struct DataFolderHere {
    std::filesystem::path previous = engine::DataFolder::path();
    std::filesystem::path folder;
    explicit DataFolderHere(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / ("facility-play-" + name)) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "saves");
        engine::DataFolder::set(folder);
    }
    ~DataFolderHere() {
        engine::DataFolder::set(previous);
        std::filesystem::remove_all(folder);
    }
    void addSave(const std::string& file) const { std::ofstream(folder / "saves" / file) << "x"; }
};

struct PlayScene {
    worldtest::Scene s;
    engine::Input* input = nullptr;
    engine::ui::UiSystem* ui = nullptr;
    frontend::GM* gm = nullptr;
    testkit::FakeSave* save = nullptr;
    testkit::FakeController* controller = nullptr;
    engine::GameObject* rooms = nullptr;
    frontend::PlayHud hud;
    frontend::PlayScreens screens;

    PlayScene() {
        engine::World& w = s.world;
        w.registerScene("MainMenu", [](engine::World&) {});
        input = &w.addSystem<engine::Input>();
        ui = &w.addSystem<engine::ui::UiSystem>(w);
        s.addHub();
        s.addPlayer();
        controller = &s.player.object->addComponent<testkit::FakeController>();
        gm = &w.createObject("GM").addComponent<frontend::GM>();
        save = &w.createObject("SaveLoad").addComponent<testkit::FakeSave>();
        rooms = &w.createObject("Generator");
        hud = frontend::createPlayHud(w);
        s.hub->input = hud.input;
        screens = frontend::createPlayScreens(w, hud, rooms);
        step();
    }
    void step() { s.world.step(engine::World::kHeadlessStep); }
    void press(engine::KeyCode key) {
        input->pressKey(key);
        step();
        input->releaseKey(key);
        step();
    }
    engine::GameObject& pausePanel() const { return screens.pause->gameObject(); }
    float timeScale() const { return s.world.time().timeScale; }
};

}  // namespace playtest
