// The player's way through a saved game: save from the pause menu, quit to the main menu, load
// the save from its list, and go on where the game was left.
#include <gtest/gtest.h>

#include "engine/platform/files.hpp"
#include "frontend/menu/game_start.hpp"
#include "frontend/play/pause_menu.hpp"
#include "player/health.hpp"
#include "saved_game.hpp"
#include "world/room_templates.hpp"

namespace savetest {
namespace {

// Opens the main menu's list of saves and loads the one of that file name; false without it.
bool loadFromTheMenu(frontendtest::FacilityRun& game, const std::string& file) {
    auto* menu = game.world.findObjectOfType<frontend::GameStart>();
    if (!menu) return false;
    menu->LoadGame();
    for (const auto& entry : menu->listPanels)
        if (entry && entry->name() == file) {
            menu->LoadSave(*entry);
            for (int i = 0; i < 100 && game.world.sceneName() != "GRID_Generation"; ++i)
                game.world.step(engine::World::kHeadlessStep);
            return game.world.sceneName() == "GRID_Generation";
        }
    return false;
}

TEST(MenuLoad, AGameSavedQuitAndLoadedFromTheMenuGoesOnWhereItWasLeft) {
    DataFolderSandbox data("menu");
    SavedGame run;
    ASSERT_TRUE(run.play("42"));
    engine::World& w = run.game.world;
    w.findObjectOfType<player::Health>()->Bloodloss = 44;
    const engine::Vec3 at = run.game.player()->transform().position();
    auto* pause = w.findObjectOfType<frontend::PauseMenu>(true);
    pause->gameObject().setActive(true);
    pause->Save();
    ASSERT_EQ(pause->save->text, "Saved");
    pause->Exit();
    for (int i = 0; i < 100 && w.sceneName() != "MainMenu"; ++i) w.step(engine::World::kHeadlessStep);
    ASSERT_EQ(w.sceneName(), "MainMenu");
    w.step(engine::World::kHeadlessStep);

    ASSERT_TRUE(loadFromTheMenu(run.game, "slot.sav"));
    ASSERT_TRUE(run.finishLoad());
    EXPECT_EQ(w.findObjectOfType<player::Health>()->Bloodloss, 44);
    EXPECT_LT(engine::distance(run.game.player()->transform().position(), at), 0.1f) << "where it was left";
    EXPECT_EQ(w.findObjectOfType<world::RoomTemplates>()->GeneratorSeed, 42);
    EXPECT_TRUE(w.findObjectOfType<world::RoomTemplates>()->input->activeSelf()) << "the controls are back";
    EXPECT_EQ(run.save()->saveName, "slot.sav") << "a later save writes the same file";
}

TEST(MenuLoad, ABrokenSaveChosenInTheMenuSaysSoAndOffersTheWayBack) {
    DataFolderSandbox data("menu-broken");
    SavedGame run;
    ASSERT_TRUE(run.play("42"));
    ASSERT_TRUE(run.save()->Save());
    std::string bytes = *engine::files::readFile(data.saves() / "slot.sav").bytes;
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(engine::files::writeFileAtomic(data.saves() / "slot.sav", bytes));
    run.game.world.loadScene("MainMenu");
    for (int i = 0; i < 100 && run.game.world.sceneName() != "MainMenu"; ++i) run.game.world.step(engine::World::kHeadlessStep);
    run.game.world.step(engine::World::kHeadlessStep);

    // The list offers it anyway when asked by name: the load itself must refuse it.
    auto* menu = run.game.world.findObjectOfType<frontend::GameStart>();
    ASSERT_NE(menu, nullptr);
    menu->LoadGame();
    ASSERT_FALSE(menu->listPanels.empty());
    menu->LoadSave(*menu->listPanels.front());
    for (int i = 0; i < 200 && !(run.game.screen() && run.game.screen()->failed()); ++i)
        run.game.world.step(engine::World::kHeadlessStep);
    ASSERT_TRUE(run.game.screen()->failed());
    EXPECT_EQ(run.game.status(), save::SaveLoad::kBroken);
    EXPECT_TRUE(run.game.screen()->errorPanel->activeSelf()) << "with the way back to the menu";
}

}  // namespace
}  // namespace savetest
