/*
 * Runs a headless game in a data folder of its own and puts saves through it. The sandbox switches
 * the engine's data folder, so it has to be made before the game that uses it and outlive that
 * game. play comes first, since save, recordText and loadSaveBytes need the world it sets up.
 * loadSaveBytes puts given bytes through the game's own load and sorts the result with the help of
 * finishLoad.
 */
#include "saved_game.hpp"

#include <unistd.h>

#include <cmath>

#include "engine/platform/files.hpp"
#include "save/game/saved_members.hpp"
#include "save/records/level_text.hpp"
#include "world/culling/enable_disable.hpp"

namespace savetest {

DataFolderSandbox::DataFolderSandbox(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / ("facility-save-" + name + "-" + std::to_string(::getpid()))),
      previous_(engine::DataFolder::path()) {
    // The process id keeps parallel runs apart, and a folder left by an earlier process with the
    // same id is emptied here.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    engine::DataFolder::set(path_);
}

DataFolderSandbox::~DataFolderSandbox() {
    // Restored before the delete, so the data folder does not name one that is gone; the
    // error_code overload keeps a failed delete from throwing out of the destructor.
    engine::DataFolder::set(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool SavedGame::play(const std::string& seed, double seconds) {
    game.startUp();
    game.newGame("slot", seed);
    if (!game.screen() || !game.screen()->WaitForPlayer) return false;
    game.tap();
    game.world.runFor(seconds);
    return game.player() != nullptr;
}

save::SaveLoad* SavedGame::save() const { return game.world.findObjectOfType<save::SaveLoad>(true); }

bool SavedGame::finishLoad(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        game.world.step(engine::World::kHeadlessStep);
        const frontend::ZEVLoading* screen = game.screen();
        if (screen && screen->failed()) return false;
        // Steps 0 to 10 cannot end the wait, so a loading screen that has yet to come up is not
        // taken for one that has closed.
        if (i > 10 && screen && !screen->gameObject().activeInHierarchy() && !save()->isRoutineRunning("RebuildLevel"))
            return true;
    }
    return false;
}

namespace {

// Poses go through the transforms' float arithmetic on the way back: equal to a ten-thousandth.
float rounded(float v) { return std::round(v * 1e4f) / 1e4f + 0.0f; }

}  // namespace

std::string SavedGame::recordText() const {
    save::LevelSaveable record = save()->record();
    record.SaveTime.reset();
    // The rounding also adds 0.0f, so -0.00001 becomes 0 rather than -0 and both records print
    // alike.
    for (save::SaveableLevelObject& e : *record.ots_list)
        for (float* v : {&e.posX, &e.posY, &e.posZ, &e.rotX, &e.rotY, &e.rotZ, &e.rotW}) *v = rounded(*v);
    return save::levelToText(record);
}

LoadOutcome loadSaveBytes(SavedGame& run, const DataFolderSandbox& data, const std::string& bytes) {
    if (!engine::files::writeFileAtomic(data.saves() / "trial.sav", bytes)) return {false, "the save could not be written"};
    const engine::GameObject* player = run.game.player();
    save::SaveLoad& save = *run.save();
    if (!save.LoadGame("trial")) {
        if (save.getFailure().empty()) return {false, "a refused load told the player nothing"};
        // The player's address stands in for the level: it was taken before the load and must
        // still be the same.
        if (run.game.player() != player) return {false, "a refused load touched the level"};
        return {};
    }
    if (!run.finishLoad()) return {true, "a save that reads was not loaded to play"};
    if (run.game.player() == nullptr) return {true, "a loaded save left no player"};
    return {true, ""};
}

engine::GameObject* room(engine::World& w, const std::string& tag) {
    const std::vector<engine::GameObject*> rooms = save::objectsTagged(w, tag);
    return rooms.empty() ? nullptr : rooms.front();
}

void enter(SavedGame& game, const std::string& tag) {
    engine::World& w = game.game.world;
    engine::GameObject* player = game.game.player();
    player->transform().setPosition(room(w, tag)->transform().position() + engine::Vec3{0, 1, 0});
    if (auto* culling = player->getComponent<world::Enable_Disable>()) culling->Check();
    w.runFrames(2);
}

}  // namespace savetest
