#pragma once
// What the loading screen asks of subsystems built after the front end; they
// derive their components from these, and the loading screen finds them by type.
#include <string>

#include "world/services/save.hpp"

namespace frontend {

// Places the player, the creatures and the squad for a new game, then tells the
// loading screen to go on.
class ZEV173SpawnerService : public engine::Component {
public:
    virtual void Spawn() = 0;
};

// The game save, as the loading screen starts a game with it.
class GameSaveService : public world::SaveLoadService {
public:
    // The name the running game saves under.
    std::string saveName;
    // Starts rebuilding the level from the named save; false, doing nothing, when
    // there is no such save.
    virtual bool LoadGame(const std::string& name) = 0;
};

}  // namespace frontend
