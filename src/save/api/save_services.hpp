#pragma once
// What earlier subsystems use of the game save; the save subsystem's one component implements it.
#include <string>

namespace save {

class SaveLoadService {
public:
    virtual ~SaveLoadService() = default;
    // While false every way of saving is refused ("canSave").
    virtual void setCanSave(bool value) = 0;
    // The name the running game saves under ("saveName"), with or without ".sav".
    virtual void setSaveName(const std::string& name) = 0;
    virtual std::string getSaveName() const = 0;
    // Whether this game has written the file of its save name: only such a file
    // is this game's to delete (a new game may be named like an older one).
    virtual bool wroteSaveFile() const = 0;
    // Starts rebuilding the level from the named save; false, doing nothing, when
    // there is no such save.
    virtual bool LoadGame(const std::string& name) = 0;
};

}  // namespace save
