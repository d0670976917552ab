/*
 * Plays an arrival as a chain of one-second ticks on top of a saved event state. The player's
 * entry takes state 0 to 1, creates the creature with its voice muted and books ArrivalTick, which
 * books itself again until the creature is free; a start with state 1 or 2 joins the same chain.
 * The normal end needs both canMove and a cleared lczlockdown, so ArrivalTick and UseLever each
 * check the half that the other one doesn't set.
 */
#include "events/room2sl.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/resources_manager.hpp"
#include "creatures/zev049_ai.hpp"
#include "devices/door_script.hpp"
#include "devices/lever.hpp"
#include "devices/player_sound.hpp"
#include "devices/testhand.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "events/chamber_parts.hpp"
#include "world/music/ambience.hpp"
#include "world/room_templates.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {
namespace {

bool lockdownLasts(engine::World& w) {
    auto* hub = w.findObjectOfType<world::RoomTemplates>();
    return hub && hub->lczlockdown;
}

}  // namespace

void room2sl::describeMethods(engine::MethodTable& m) const { m.add("ArrivalTick", &room2sl::ArrivalTick); }

creatures::ZEV049AI* room2sl::creatureInScene() const { return world().findObjectOfType<creatures::ZEV049AI>(); }

// Does nothing once a door has been found. A point without a door adds no entry, so an index in
// doors need not match the same index in doorPoints.
void room2sl::findDoors() {
    if (!doors.empty()) return;
    for (const auto& point : doorPoints)
        if (devices::DoorScript* door = nearestDoor(world(), point.get())) doors.emplace_back(door);
}

void room2sl::lockOpenDoors() {
    findDoors();
    for (const auto& door : doors) {
        if (!door) continue;
        for (devices::testhand* button : door->gameObject().getComponentsInChildren<devices::testhand>(true)) {
            button->door = nullptr;
            button->key = true;
        }
        setDoor(door.get(), true);
    }
}

void room2sl::firstActivation() {
    const int saved = getEventState();
    if (saved > 0) lockOpenDoors();
    // Resumes the leg that was saved. With a single move point, state 1 takes index 0, while state
    // 2 gets a null waypoint, which ArrivalTick counts as having arrived.
    if (saved == 1 || saved == 2) {
        zev049 = creatureInScene();
        if (!zev049) return;
        second = saved == 2;
        zev049->canMove = false;
        zev049->waypoint = zev049MovePoint.size() > (second ? 1u : 0u) ? zev049MovePoint[second ? 1 : 0] : nullptr;
        invoke("ArrivalTick", kTick);
        return;
    }
    // Reached with state 0 or above 2. A creature already in the scene is set free and the event
    // goes; with state 0 and no creature, the trigger is awaited.
    if ((zev049 = creatureInScene())) {
        zev049->canMove = true;
        endEvent();
    }
}

void room2sl::onTriggerEnter(engine::Collider& other) {
    if (!world::isPlayer(other) || getEventState() != 0) return;
    engine::World& w = world();
    if (auto* music = w.findObjectOfType<world::Ambience>()) music->WhatPlay("room2sl");
    if (const content::GameModSounds* s = sounds()) devices::playOnPlayer(w, s->room049Spawn);
    lockOpenDoors();
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    engine::TemplatePtr templ = catalogue ? catalogue->GetObject(kCreature) : nullptr;
    if (templ && zev049spawnPoint) {
        engine::GameObject& copy = w.instantiate(templ, zev049spawnPoint->transform().position(), engine::Quat::identity());
        copy.setName(templ->name);
        zev049 = copy.getComponent<creatures::ZEV049AI>();
    }
    if (zev049) {
        zev049->canMove = false;
        if (zev049->voice) {
            voiceVolume_ = zev049->voice->volume();
            zev049->voice->setVolume(0);
        }
        zev049->waypoint = zev049MovePoint.empty() ? nullptr : zev049MovePoint[0];
    }
    setEventState(1);
    invoke("ArrivalTick", kTick);
}

// Counts the ticks that find no waypoint. If the first comes at second 10, the voice plays then,
// the count reaches 7 at second 16 and the second waypoint is given. The count isn't reset, so the
// tick at second 17 sets canMove even if the creature is still walking.
void room2sl::ArrivalTick() {
    if (!zev049) return;
    if (!zev049->waypoint) {
        if (zev049times == 0 && zev049->voice) {
            zev049->voice->stop();
            // Silenced while it walks in, the doctor is heard again when it speaks.
            zev049->voice->setVolume(voiceVolume_);
            if (const content::GameModSounds* s = sounds()) {
                const std::size_t entry = second ? 1 : 0;
                if (entry < s->ZEV049room2sl.size()) zev049->voice->playOneShot(s->ZEV049room2sl[entry], 1);
            }
        }
        ++zev049times;
    }
    if (zev049times < kTicksAtPoint) {
        invoke("ArrivalTick", kTick);
        return;
    }
    if (second) {
        zev049->canMove = true;
    } else if (!zev049->canMove) {
        zev049->waypoint = zev049MovePoint.size() > 1 ? zev049MovePoint[1] : nullptr;
        second = true;
        invoke("ArrivalTick", kTick);
        return;
    }
    if (!lockdownLasts(world())) endEvent();
}

void room2sl::UseLever() {
    if (zev049 && zev049->canMove) endEvent();
}

void room2sl::endEvent() { world().destroy(gameObject()); }

// The flag is cleared before the event is told. If the creature isn't free yet,
// room2sl::UseLever() does nothing, and the last ArrivalTick finds the lockdown lifted and ends
// the event itself.
void room2slLever::UseLever() {
    if (auto* hub = world().findObjectOfType<world::RoomTemplates>()) hub->lczlockdown = false;
    show(ray);
    lockLever(lever.get());
    if (event && !event->destroyPending()) event->UseLever();
}

EventScript room2sl::script() {
    return {true, [](engine::GameObject& host, engine::GameObject& room) {
                auto& sl = host.addComponent<room2sl>();
                // Numbered parts are read from 1 up to the first gap: with DoorPoint1, DoorPoint2
                // and DoorPoint4, only two are taken.
                for (int i = 1; engine::GameObject* o = partOf(host, "DoorPoint" + std::to_string(i)); ++i) sl.doorPoints.push_back(o);
                sl.ray = partOf(host, "Ray");
                sl.zev049spawnPoint = partOf(host, "SpawnPoint");
                for (int i = 1; engine::GameObject* o = partOf(host, "MovePoint" + std::to_string(i)); ++i)
                    sl.zev049MovePoint.push_back(o);
                sl.lever = leverIn(room, "LockdownLever");
                auto& hook = room.addComponent<room2slLever>();
                hook.event = &sl;
                hook.ray = sl.ray;
                hook.lever = sl.lever;
                if (sl.lever) sl.lever->room2sl = &hook;
            }};
}

}  // namespace events
