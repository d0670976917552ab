/*
 * Puts doors at the tagged markers in the world, in one pass shared by a new game and a load. The
 * pass gathers the markers, spawns the doors, opens some of them by random draw, runs CDG on the
 * doors and then passes the list on for the renderer's room description. It ends by advancing the
 * loading screen or, after a load, by giving control back to the player. The rooms' markers must
 * already be in the world when it starts.
 */
#include "mapgen/doors/door_spawner.hpp"
#include "mapgen/doors/room_openings.hpp"
#include "engine/core/providers.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "save/api/loaded_level_hand_over.hpp"
#include "frontend/api/loading_screen_service.hpp"
#include "world/room_templates.hpp"

namespace mapgen {

// Each open state takes ten of the 250 draws, or 4 percent: 175 opens and slams, 225 only opens,
// and 180 stays closed.
DoorStartState doorStartState(int draw) {
    if (draw >= 170 && draw <= 179) return DoorStartState::OpenedAndSlams;
    if (draw >= 220 && draw <= 229) return DoorStartState::Opened;
    return DoorStartState::Closed;
}

void DoorSpawner::SpawnDoors() { PlaceDoors(false); }

void DoorSpawner::SpawnDoorsLoad() { PlaceDoors(true); }

devices::DoorScriptService* DoorSpawner::placeDoor(const engine::TemplatePtr& templ, const engine::GameObject& marker) {
    if (!templ) {
        engine::logError("The door spawner has no door template for marker " + marker.name());
        return nullptr;
    }
    engine::GameObject& copy = world().instantiate(templ, marker.transform().position(), marker.transform().rotation());
    auto* door = copy.getComponent<devices::DoorScriptService>();
    if (!door) {
        engine::logError("Door template " + templ->name + " carries no door record");
        return nullptr;
    }
    door->setDoorGeneration(true);
    doors.emplace_back(door);
    return door;
}

void DoorSpawner::PlaceDoors(bool afterLoad) {
    // A repeated pass starts from empty lists, so they hold only the latest pass's markers and
    // doors.
    doors.clear();
    doorSpawners.clear();
    door2Spawners.clear();
    for (engine::GameObject* marker : world().findGameObjectsWithTag("Door1Spawn")) doorSpawners.emplace_back(marker);
    for (engine::GameObject* marker : world().findGameObjectsWithTag("Door2Spawn")) door2Spawners.emplace_back(marker);

    for (const auto& marker : doorSpawners) {
        devices::DoorScriptService* door = placeDoor(Door1, *marker);
        // One draw per ordinary door, placed or not, so one bad template does not
        // shift the start states of the doors after it.
        int draw = world().random().range(0, 250);
        DoorStartState state = doorStartState(draw);
        if (!door || state == DoorStartState::Closed) continue;
        door->UseDoor(true);
        if (state == DoorStartState::OpenedAndSlams) door->setZev079close(true);
    }
    for (const auto& marker : door2Spawners) placeDoor(Door2, *marker);

    // Waits until both kinds of door are placed, so that the duplicate check can meet every door
    // of the pass.
    for (const auto& door : doors)
        if (door) door->CDG();
    describeRoomOpenings(world(), doors);

    if (!afterLoad) {
        if (auto* screen = gameObject().getComponent<frontend::LoadingScreenService>()) {
            screen->setDoorsSpawned(true);
            screen->next();
        }
        return;
    }
    handOverAfterLoad();
}

void DoorSpawner::handOverAfterLoad() {
    if (auto* hub = world().findObjectOfType<world::RoomTemplates>(); hub && hub->input) hub->input->setActive(true);
    if (auto* handOver = engine::findProvider<save::LoadedLevelHandOver>(world())) {
        handOver->enablePlayerMovement();
        handOver->restoreStatue();
        handOver->resumeSquad();
    }
    // Switches off the object this component sits on, so it comes after the hand-over calls.
    gameObject().setActive(false);
}

}  // namespace mapgen
