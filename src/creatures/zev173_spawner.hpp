#pragma once
#include "creatures/api/creature_services.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"

namespace creatures {

// Places a new game's player, statue, old creature, rolling creature and
// squad at the markers the placed rooms carry, tells the loading screen to go
// on, hands the new player to the components that hold it, and removes
// itself. A missing marker or template leaves its figure out, except the
// player's: a facility without a player can't be played, and the load fails.
class ZEV173Spawner : public engine::Component, public ZEV173SpawnerService {
public:
    static constexpr const char* kStatue = "173";
    static constexpr const char* kOldCreature = "106";
    static constexpr const char* kPlayer = "FPSController";
    static constexpr const char* kRollingCreature = "066";

    engine::TemplatePtr MTFs;  // the squad, set by the scene
    engine::TemplatePtr zev173;
    engine::TemplatePtr zev106;
    engine::TemplatePtr player;
    engine::TemplatePtr zev066;
    engine::Handle<engine::GameObject> mtfsSpawn;
    engine::Handle<engine::GameObject> zev173Spawn;
    engine::Handle<engine::GameObject> zev106Spawn;
    engine::Handle<engine::GameObject> playerSpawn;
    engine::Handle<engine::GameObject> loadScreen;       // carries the loading screen
    engine::Handle<engine::GameObject> introSpawnPoint;  // the player's marker for the opening sequence
    engine::Handle<engine::GameObject> playerSpawned;
    engine::Handle<engine::GameObject> zev066Spawn;

    // Throws, placing nothing, when no player can be placed.
    void Spawn() override;

    void start() override;

private:
    void placePlayer(bool intro);
    void placeCreatures(bool intro);
    void handOutPlayer();
};

}  // namespace creatures
