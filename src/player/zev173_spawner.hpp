#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "creatures/api/creature_services.hpp"

namespace engine {
class GameObject;
}

namespace player {

// Places the player of a new game at its marker and tells the loading screen
// to go on. The creatures and the squad it also places come with their own
// subsystems.
class ZEV173Spawner : public engine::Component, public creatures::ZEV173SpawnerService {
public:
    engine::TemplatePtr player;  // "FPSController" from the catalogue
    engine::Handle<engine::GameObject> playerSpawn;
    engine::Handle<engine::GameObject> loadScreen;       // carries the loading screen
    engine::Handle<engine::GameObject> introSpawnPoint;  // the player's marker for the opening sequence
    engine::Handle<engine::GameObject> playerSpawned;

    // Throws when no player can be placed: a new game without a player can't be played.
    void Spawn() override;

    void start() override;
};

}  // namespace player
