#pragma once
// A real game in a data folder of its own, played, saved and loaded headless as a player would
// through the pause menu's actions.
#include <filesystem>
#include <string>

#include "engine/platform/data_folder.hpp"
#include "frontend/facility_run.hpp"
#include "save/game/save_load.hpp"

namespace savetest {

// Points the game's data folder at a fresh folder for the life of the object.
class DataFolderSandbox {
public:
    explicit DataFolderSandbox(const std::string& name);
    ~DataFolderSandbox();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path saves() const { return path_ / "saves"; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Plays in whatever data folder is set (a DataFolderSandbox's, in tests).
struct SavedGame {
    frontendtest::FacilityRun game;

    // A new game of that seed, tapped into play and played for a moment; false when it did not start.
    bool play(const std::string& seed, double seconds = 1.0);
    save::SaveLoad* save() const;
    // Steps until a full load has handed the level back to the player; false when it never did.
    bool finishLoad(int maxFrames = 1500);
    // The record of the running level, as text: SaveTime left out, poses to a ten-thousandth.
    std::string recordText() const;
};

// What became of a save file's bytes put through the game's load: refused with the level
// untouched, or loaded to play. `fault` says how it went otherwise, empty when it did not.
struct LoadOutcome {
    bool loaded = false;
    std::string fault;
};
// Writes the bytes as a save in the sandbox's saves folder and loads it into the running game.
LoadOutcome loadSaveBytes(SavedGame& run, const DataFolderSandbox& data, const std::string& bytes);

// The generated room of that tag, or the one a load made anew.
engine::GameObject* room(engine::World& w, const std::string& tag);
// The player stands in the room's middle and the culling catches up.
void enter(SavedGame& game, const std::string& tag);

}  // namespace savetest
