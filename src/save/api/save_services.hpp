#pragma once
// What earlier subsystems use of the game save; the save subsystem's one component implements it.
#include <string>

namespace save {

class SaveLoadService {
public:
    virtual ~SaveLoadService() = default;
    // While false every way of saving is refused ("canSave").
    virtual void setCanSave(bool value) = 0;
    // The name the running game saves under ("saveName").
    virtual void setSaveName(const std::string& name) = 0;
    // Starts rebuilding the level from the named save; false, doing nothing, when
    // there is no such save.
    virtual bool LoadGame(const std::string& name) = 0;
};

}  // namespace save
