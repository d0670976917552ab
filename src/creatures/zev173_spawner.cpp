/*
 * Turns catalogue templates into live objects in two stages: start fetches the templates by name,
 * and Spawn, which relies on them, finds the markers and instantiates. The new player is made
 * first and kept in playerSpawned, from where the creatures and the later hand-out take it. The
 * opening sequence changes three things on the way: which marker the player uses, how the player
 * is held still, and what the statue is parented to.
 */
#include "creatures/zev173_spawner.hpp"

#include <stdexcept>
#include <string>

#include "content/lookup/resources_manager.hpp"
#include "creatures/zev066.hpp"
#include "creatures/zev106_ai.hpp"
#include "creatures/zev106_room_button.hpp"
#include "devices/testhand.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/character_controller.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "player/first_person_controller.hpp"
#include "player/stamina.hpp"
#include "world/room_templates.hpp"

namespace creatures {

namespace {

// Reads through the marker unchecked, so callers test it first.
engine::Vec3 at(const engine::Handle<engine::GameObject>& marker) { return marker->transform().position(); }

}  // namespace

void ZEV173Spawner::start() {
    auto* catalogue = world().findObjectOfType<content::ResourcesManager>();
    // Without a catalogue the templates stay as they were; a player template still null then makes
    // Spawn throw.
    if (!catalogue) return;
    zev173 = catalogue->GetObject(kStatue);
    zev106 = catalogue->GetObject(kOldCreature);
    player = catalogue->GetObject(kPlayer);
    zev066 = catalogue->GetObject(kRollingCreature);
}

void ZEV173Spawner::Spawn() {
    engine::World& w = world();
    auto* record = w.findObjectOfType<frontend::MainMenuPreferences>();
    // No preferences object counts as no opening sequence.
    const bool intro = record && record->intro;
    zev173Spawn = w.findWithTag("zev173spawn");
    zev106Spawn = w.findWithTag("zev106spawn");
    zev066Spawn = w.find("ZEV066Spawn");
    playerSpawn = intro ? introSpawnPoint.get() : w.findWithTag("playerspawn");
    mtfsSpawn = w.find("MTF_START");
    // Checked before anything is placed: the load fails and leaves nothing half made.
    if (!playerSpawn) throw std::runtime_error("the facility has no player marker");
    if (!player) throw std::runtime_error(std::string("the catalogue has no template ") + kPlayer);

    // The player has to come first, because placeCreatures copies playerSpawned into the creatures
    // it makes.
    placePlayer(intro);
    placeCreatures(intro);
    if (auto* screen = loadScreen ? loadScreen->getComponent<frontend::ZEVLoading>() : nullptr) {
        screen->PlayerAndNpcsSpawned = true;
        screen->next();
    }
    // Runs after the placing, since it looks the statue up by tag and passes on playerSpawned.
    handOutPlayer();
    // Spawning twice would make a second player.
    w.destroy(*this);
}

// Leaves the player unable to act in either case. For the opening the whole object is inactive and
// the loading screen receives a handle to it; otherwise the object stays active and just its body
// and controller are switched off.
void ZEV173Spawner::placePlayer(bool intro) {
    engine::Transform& marker = playerSpawn->transform();
    engine::GameObject& spawned = world().instantiate(player, marker.position(), marker.rotation());
    playerSpawned = &spawned;
    if (intro) {
        spawned.setActive(false);
        if (auto* screen = loadScreen ? loadScreen->getComponent<frontend::ZEVLoading>() : nullptr) screen->player = &spawned;
        return;
    }
    // The loading screen gives the player control back at the tap.
    if (auto* body = spawned.getComponent<engine::CharacterController>()) body->setEnabled(false);
    if (auto* controller = spawned.getComponent<player::FirstPersonController>()) controller->setEnabled(false);
}

void ZEV173Spawner::placeCreatures(bool intro) {
    engine::World& w = world();
    const engine::Quat unturned = engine::Quat::identity();
    if (zev173Spawn && zev173) {
        engine::GameObject& statue = w.instantiate(zev173, at(zev173Spawn), unturned);
        // The opening hides the facility while it plays and then sets the player down facing this
        // statue: left out of the facility it would roam unseen meanwhile and be anywhere by then.
        auto* hub = intro ? w.findObjectOfType<world::RoomTemplates>() : nullptr;
        // Outside the opening hub is null, so the statue keeps no parent. The same holds when the
        // hub has no Generator.
        if (hub && hub->Generator) statue.transform().setParent(&hub->Generator->transform(), true);
    }
    if (zev106Spawn && zev106) {
        engine::GameObject& old = w.instantiate(zev106, at(zev106Spawn), unturned);
        if (auto* ai = old.getComponent<ZEV106AI>()) ai->Player = playerSpawned;
    }
    if (zev066Spawn && zev066) {
        engine::GameObject& rolling = w.instantiate(zev066, at(zev066Spawn), unturned);
        if (auto* ai = rolling.getComponent<ZEV066>()) ai->player = playerSpawned;
    }
    // The squad takes over its marker's rotation, while the three creatures above stand unturned
    // whichever way their markers face.
    if (mtfsSpawn && MTFs) w.instantiate(MTFs, at(mtfsSpawn), unturned).transform().setRotation(mtfsSpawn->transform().rotation());
}

// Gives the player to the one Stamina and the one room button found, but to every testhand. A
// statue that was not placed and is not otherwise in the world reaches the hands as null.
void ZEV173Spawner::handOutPlayer() {
    engine::World& w = world();
    if (auto* stamina = w.findObjectOfType<player::Stamina>())
        stamina->Player = playerSpawned ? playerSpawned->getComponent<player::FirstPersonController>() : nullptr;
    if (auto* button = w.findObjectOfType<ZEV106RoomButton>()) button->Player = playerSpawned;
    engine::GameObject* statue = w.findWithTag("zev173");
    for (devices::testhand* hand : w.findObjectsOfType<devices::testhand>()) {
        hand->zev173 = statue;
        hand->Player = playerSpawned;
    }
}

}  // namespace creatures
