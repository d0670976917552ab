/*
 * Turns the player's crossings of a room's volume into world state. Entry sets the save
 * permission, the hub's room and zone, the music and the count of found rooms, and exit restores
 * saving for two rooms. Services are looked up at each crossing and skipped when absent.
 */
#include "world/triggers/ambience_room.hpp"
#include "engine/core/providers.hpp"

#include "engine/core/world.hpp"
#include "world/music/ambience.hpp"
#include "world/room_templates.hpp"
#include "save/api/save_services.hpp"
#include "world/triggers/player_tag.hpp"

namespace world {
namespace {
bool forbidsSaving(const std::string& room) { return room == "gateA" || room == "gateAentrance" || room == "exit1"; }
}  // namespace

void AmbienceRoom::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) return;
    playerInside_ = true;
    engine::World& w = world();
    if (auto* save = engine::findProvider<save::SaveLoadService>(w)) save->setCanSave(!forbidsSaving(roomName));
    auto* hub = w.findObjectOfType<RoomTemplates>();
    if (hub) {
        hub->roomName = roomName;
        hub->PlayerZone = zone;
    }
    if (!sound.empty())
        if (auto* music = w.findObjectOfType<Ambience>()) music->WhatPlay(sound);
    // The flag is set even when no hub exists, so a first entry without one is never counted
    // later.
    if (!entered) {
        if (hub) ++hub->roomsFounded;
        entered = true;
    }
}

void AmbienceRoom::onTriggerExit(engine::Collider& other) {
    if (!isPlayer(other)) return;
    playerInside_ = false;
    if (roomName == "gateAentrance" || roomName == "exit1")
        if (auto* save = engine::findProvider<save::SaveLoadService>(world())) save->setCanSave(true);
}

}  // namespace world
