/*
 * Creates the player at a marker and links it to the stamina meter and the loading screen. start()
 * comes first, since it fetches the template that Spawn() instantiates; Spawn() then leaves the
 * player unable to move, signals the screen and removes this component.
 */
#include "player/zev173_spawner.hpp"

#include <stdexcept>

#include "content/lookup/resources_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/character_controller.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "player/first_person_controller.hpp"
#include "player/player_object.hpp"
#include "player/stamina.hpp"

namespace player {

void ZEV173Spawner::start() {
    if (auto* catalogue = world().findObjectOfType<content::ResourcesManager>()) player = catalogue->GetObject(kPlayerTemplate);
}

void ZEV173Spawner::Spawn() {
    engine::World& w = world();
    auto* record = w.findObjectOfType<frontend::MainMenuPreferences>();
    const bool intro = record && record->intro;
    playerSpawn = intro ? introSpawnPoint.get() : w.findWithTag("playerspawn");
    // Both checks stand before instantiate(), so a failed spawn leaves no half-prepared player
    // behind and the loading screen unsignalled.
    if (!playerSpawn) throw std::runtime_error("the facility has no player marker");
    if (!player) throw std::runtime_error(std::string("the catalogue has no template ") + kPlayerTemplate);

    engine::Transform& marker = playerSpawn->transform();
    engine::GameObject& spawned = w.instantiate(player, marker.position(), marker.rotation());
    playerSpawned = &spawned;
    if (auto* stamina = w.findObjectOfType<Stamina>()) stamina->Player = spawned.getComponent<FirstPersonController>();
    auto* screen = loadScreen ? loadScreen->getComponent<frontend::ZEVLoading>() : nullptr;
    if (intro) {
        spawned.setActive(false);
        if (screen) screen->player = &spawned;
    } else {
        // Outside the intro the object stays active with only its two movement components off; in
        // the intro it is inactive as a whole, and the screen gets a handle to it.
        if (auto* body = spawned.getComponent<engine::CharacterController>()) body->setEnabled(false);
        if (auto* controller = spawned.getComponent<FirstPersonController>()) controller->setEnabled(false);
    }
    if (screen) {
        screen->PlayerAndNpcsSpawned = true;
        screen->next();
    }
    // Spawning twice would make a second player.
    w.destroy(*this);
}

}  // namespace player
