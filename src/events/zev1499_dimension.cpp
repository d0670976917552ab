/*
 * Sends the player to a separate room and brings him back. placeGasMaskDimension() builds the room
 * and its anchor beforehand, Teleport() stores the player's place and changes fog, view distance
 * and inhabitants, and Back() reverses this. Back() relies on the position and rotation Teleport()
 * stored, so the two must be called in turn; between them inside_ makes update() hold saving every
 * frame.
 */
#include "events/zev1499_dimension.hpp"

#include <vector>

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "content/lookup/resources_manager.hpp"
#include "creatures/zev106_ai.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "events/chamber_parts.hpp"
#include "events/event_frame.hpp"
#include "frontend/api/frontend_services.hpp"
#include "items/apparitions/zev14991.hpp"
#include "player/api/player_services.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/music/ambience.hpp"
#include "world/room_templates.hpp"

namespace events {

void ZEV1499Dimension::Teleport() {
    engine::World& w = world();
    if (const content::GameModSounds* s = devices::activeSounds(w)) {
        enter = content::LoadFiles::GetClip(s->ZEV1499, "Enter");
        exit = content::LoadFiles::GetClip(s->ZEV1499, "Exit");
    }
    holdSaving(w);
    if (auto* hub = w.findObjectOfType<world::RoomTemplates>()) hub->roomName = kRoom;
    if (audio && enter) audio->playOneShot(enter);
    if (auto* blink = engine::findProvider<player::BlinkService>(w)) blink->EnableBlackScreenForTime(0.2f);
    if (auto* music = w.findObjectOfType<world::Ambience>()) music->WhatPlay("1499");
    engine::GameObject* player = w.findWithTag("Player");
    if (player) {
        // Read before the move below, or Back() would return the player to the arrival point.
        old_pos = player->transform().position();
        old_rot = player->transform().rotation();
        if (point) player->transform().setPosition(point->transform().position());
    }
    show(NPCs);
    if (player) {
        // Checked after the move, so that the culling works from the player's new place.
        cullAround(*player);
        setFog(false);
        setFarClip(*player, kFarClipThere);
    }
    parkTheOldCreature();
    inside_ = true;
}

void ZEV1499Dimension::Back() {
    engine::World& w = world();
    // Cleared along with allowSaving(), since a flag left set would make the next update() hold
    // saving again.
    inside_ = false;
    allowSaving(w);
    if (audio && exit) audio->playOneShot(exit);
    if (auto* blink = engine::findProvider<player::BlinkService>(w)) blink->EnableBlackScreenForTime(0.2f);
    engine::GameObject* player = w.findWithTag("Player");
    if (player) {
        player->transform().setPosition(old_pos);
        player->transform().setRotation(old_rot);
    }
    show(NPCs, false);
    // Saving is allowed and the inhabitants are hidden even when no player is found; fog, culling
    // and view distance are then left as they are.
    if (!player) return;
    cullAround(*player);
    auto* settings = engine::findProvider<frontend::SettingsService>(w);
    // The fog goes back to the player's setting, not simply on; with no settings service it stays
    // off.
    setFog(settings && settings->getFog());
    setFarClip(*player, kFarClipBack);
}

void ZEV1499Dimension::update() {
    // A room's trigger allows saving on its entry; a save made here would lose the way back.
    if (inside_) holdSaving(world());
}

void ZEV1499Dimension::cullAround(engine::GameObject& player) {
    if (auto* culling = player.getComponent<world::Enable_Disable>()) culling->Check();
}

void ZEV1499Dimension::setFarClip(engine::GameObject& player, float distance) {
    if (auto* camera = player.getComponentInChildren<engine::Camera>()) camera->farClipPlane = distance;
}

void ZEV1499Dimension::setFog(bool on) {
    if (auto* fog = engine::findProvider<player::PlayerFogService>(world()))
        if (engine::GlobalFogEffect* effect = fog->getGlobalFog()) effect->setEnabled(on);
}

void ZEV1499Dimension::parkTheOldCreature() {
    auto* creature = world().findObjectOfType<creatures::ZEV106AI>();
    // A count-down already under way would raise it inside the dimension: it ends as a hunt does.
    if (!creature || (!creature->gotoplayer && !creature->timing)) return;
    creature->gotoplayer = false;
    if (creature->aud) creature->aud->stop();
    creature->played = false;
    // The creature is parked relative to the anchor: with the anchor at height -400 it ends at
    // -400 + kParkAbove.
    creature->transform().setPosition(transform().position() + engine::Vec3{0, kParkAbove, 0});
    creature->timing = false;
}

void placeGasMaskDimension(engine::World& w) {
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    engine::TemplatePtr room = catalogue ? catalogue->GetObject(ZEV1499Dimension::kRoom) : nullptr;
    // Without the template neither the room nor the crossing is created.
    if (!room) return;
    // Beside the pocket dimension, far enough that the culling never shows the one from the other.
    const engine::Vec3 at{300, -400, 0};
    engine::GameObject& placed = w.instantiate(room, at, engine::Quat::identity());
    placed.setName(ZEV1499Dimension::kRoom);
    engine::GameObject& anchor = w.createObject("ZEV1499Dimension");
    anchor.transform().setPosition(at);
    auto& crossing = anchor.addComponent<ZEV1499Dimension>();
    crossing.audio = &anchor.addComponent<engine::AudioSource>();
    if (engine::Transform* arrival = placed.transform().find("ArrivalPoint")) crossing.point = &arrival->gameObject();
    // The list is complete before any inhabitant is moved, so the search does not run over a tree
    // that is changing.
    const std::vector<items::ZEV14991*> inhabitants = placed.getComponentsInChildren<items::ZEV14991>(true);
    engine::GameObject& npcs = placed.createChild("NPCs");
    // The true keeps each inhabitant's place in the world under its new parent.
    for (items::ZEV14991* inhabitant : inhabitants) inhabitant->transform().setParent(&npcs.transform(), true);
    // Hidden until Teleport() shows the group; Back() hides it again.
    npcs.setActive(false);
    crossing.NPCs = &npcs;
}

}  // namespace events
