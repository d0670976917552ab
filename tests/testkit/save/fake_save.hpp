#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "save/api/loaded_level_hand_over.hpp"
#include "save/api/save_services.hpp"

namespace testkit {

// A save that knows only whether the asked-for save exists, and counts the
// saves and loads asked of it; a write can be made to fail.
struct FakeSave : engine::Component, save::SaveLoadService {
    bool canSave = true;
    std::string saveName;
    bool exists = false;
    bool writeFails = false;
    bool wrote = false;  // a save has written its file
    std::string failure;
    int saves = 0;
    int loads = 0;
    std::vector<std::string> asked;
    bool getCanSave() const override { return canSave; }
    void setCanSave(bool value) override { canSave = value; }
    void setSaveName(const std::string& name) override { saveName = name; }
    std::string getSaveName() const override { return saveName; }
    bool wroteSaveFile() const override { return wrote; }
    std::string getFailure() const override { return failure; }
    bool Save() override {
        if (!canSave || writeFails) return false;
        ++saves;
        wrote = true;
        return true;
    }
    void Load() override { ++loads; }
    bool LoadGame(const std::string& name) override {
        asked.push_back(name);
        return exists;
    }
};
struct RecordingHandOver : engine::Component, save::LoadedLevelHandOver {
    std::vector<std::string> calls;
    void enablePlayerMovement() override { calls.push_back("player"); }
    void restoreStatue() override { calls.push_back("statue"); }
    void resumeSquad() override { calls.push_back("squad"); }
};

}  // namespace testkit
