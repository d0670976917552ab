#include "world/triggers/ambience_room.hpp"

#include "engine/core/world.hpp"
#include "world/music/ambience.hpp"
#include "world/room_templates.hpp"
#include "world/services/save.hpp"
#include "world/triggers/player_tag.hpp"

namespace world {
namespace {
bool forbidsSaving(const std::string& room) { return room == "gateA" || room == "gateAentrance" || room == "exit1"; }
}  // namespace

void AmbienceRoom::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) return;
    playerInside_ = true;
    engine::World& w = world();
    if (auto* save = w.findObjectOfType<SaveLoadService>()) save->canSave = !forbidsSaving(roomName);
    auto* hub = w.findObjectOfType<RoomTemplates>();
    if (hub) {
        hub->roomName = roomName;
        hub->PlayerZone = zone;
    }
    if (!sound.empty())
        if (auto* music = w.findObjectOfType<Ambience>()) music->WhatPlay(sound);
    if (!entered) {
        if (hub) ++hub->roomsFounded;
        entered = true;
    }
}

void AmbienceRoom::onTriggerExit(engine::Collider& other) {
    if (!isPlayer(other)) return;
    playerInside_ = false;
    if (roomName == "gateAentrance" || roomName == "exit1")
        if (auto* save = world().findObjectOfType<SaveLoadService>()) save->canSave = true;
}

}  // namespace world
