#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "frontend/loading/device_clock.hpp"
#include "save/api/loaded_level_hand_over.hpp"
#include "save/api/save_services.hpp"
#include "save/records/save_records.hpp"

namespace engine {
class GameObject;
}

namespace save {

// The game's one save component, on an object of the game scene. It writes the running level
// as a level record under the save name, and loads one back: the full load clears the level and
// rebuilds it from the record three seconds later; the quick load keeps the rooms and restores
// the rest in place a second later. What each component keeps is listed in SavedMembers.
class SaveLoad : public engine::Component, public SaveLoadService, public LoadedLevelHandOver {
public:
    static constexpr int SaveVersion = 3;
    static constexpr float kRebuildDelay = 3.0f;
    static constexpr float kRestoreDelay = 1.0f;
    static constexpr const char* kVersionRefused = "Save version not compatible";
    static constexpr const char* kBroken = "Save file is broken";

    std::string saveName;
    engine::Handle<engine::GameObject> LoadingScreen;
    engine::Handle<engine::GameObject> nvGoggles;
    bool canSave = true;
    std::string savesFolder = "saves";
    bool canMove173 = false;
    // The squad while a load re-creates it: the soldiers made so far, and the statue's captor
    // when it is made before the statue.
    int soldierCount = 0;
    bool statueFound = false;
    bool soldierWaiting = false;
    engine::Handle<engine::Component> waitingSoldier;
    // Soldiers made anew awake, who wake once the level is handed back.
    std::vector<engine::Handle<engine::Component>> soldiersWaking;
    // The date and time a save records for the player to see.
    frontend::DeviceClock clock = frontend::DeviceClock::system();

    bool getCanSave() const override { return canSave; }
    void setCanSave(bool value) override { canSave = value; }
    void setSaveName(const std::string& name) override { saveName = name; }
    std::string getSaveName() const override { return saveName; }
    bool wroteSaveFile() const override { return ownsSaveFile_; }

    bool Save() override;
    // Writes the level under `name` (".sav" added when missing); false, the old file whole,
    // when saving is off or the file could not be written.
    bool SaveGame(const std::string& name);
    void Load() override;
    bool LoadGame(const std::string& name) override;
    std::string getFailure() const override { return failure_; }
    const std::string& failure() const { return failure_; }

    // The record of the running level, as a save writes it.
    LevelSaveable record() const;
    // The record's file, or the reason there is none.
    std::optional<LevelSaveable> readSave(const std::string& name);

    // Clears the level and rebuilds it from the record.
    void LoadLevel(LevelSaveable record);
    engine::Routine RebuildLevel(float waitSeconds, LevelSaveable record);
    // Keeps the rooms, doors and navigation, and restores the rest of the record into them.
    void QuickLoad(LevelSaveable record);
    engine::Routine RestoreInPlace(float delay, LevelSaveable record);

    void enablePlayerMovement() override;
    void restoreStatue() override;
    void resumeSquad() override;

    // Where a save of that name lives; none for a name that can't be a file name.
    std::optional<std::filesystem::path> GetSaveLocation(const std::string& fileName) const;

private:
    bool refuse(std::string text, const std::string& why);

    std::string failure_;
    bool ownsSaveFile_ = false;
};

// The name with ".sav" after it, unless it ends so already.
std::string withSaveEnding(std::string name);

}  // namespace save
