#pragma once
// What earlier subsystems use of the game save; the save subsystem's one component implements it.
#include <string>

namespace save {

class SaveLoadService {
public:
    virtual ~SaveLoadService() = default;
    // While false every way of saving is refused ("canSave").
    virtual bool getCanSave() const = 0;
    virtual void setCanSave(bool value) = 0;
    // The name the running game saves under ("saveName"), with or without ".sav".
    virtual void setSaveName(const std::string& name) = 0;
    virtual std::string getSaveName() const = 0;
    // Whether this game has written the file of its save name: only such a file
    // is this game's to delete (a new game may be named like an older one).
    virtual bool wroteSaveFile() const = 0;
    // Writes the running level to the file of the save name; false when nothing
    // was written (saving is off, or the write failed), the old file untouched.
    virtual bool Save() = 0;
    // Restores the file of the save name, when it exists, in the running scene.
    virtual void Load() = 0;
    // Starts rebuilding the level from the named save; false, doing nothing, when
    // there is no such save.
    virtual bool LoadGame(const std::string& name) = 0;
    // Why the last save or load failed, as the player is told ("Save file is broken"); empty
    // after one that worked.
    virtual std::string getFailure() const = 0;
};

}  // namespace save
