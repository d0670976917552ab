/*
 * Keeps a room's lights, flares and door buttons in step with two levers, and sends a creature up
 * by lift. The first entry blacks the room out; from then on useLever() reads generatorsEnabled
 * and elevatorsPowerEnabled off the lever angles and applies them. The fades are chains of delayed
 * calls that share color and DLight and move one grey level a step. A room049Trigger passes the
 * player's entry on to TriggerDetect(), which needs both flags on and does nothing more once
 * zev049Spawned is set.
 */
#include "events/room049.hpp"

#include <memory>

#include "content/lookup/game_mod_sounds.hpp"
#include "creatures/zev049_ai.hpp"
#include "devices/door_script.hpp"
#include "devices/elevator.hpp"
#include "devices/lever.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/providers.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderers.hpp"
#include "events/chamber_parts.hpp"
#include "events/event_frame.hpp"
#include "frontend/api/frontend_services.hpp"
#include "world/music/ambience.hpp"
#include "world/room_templates.hpp"
#include "world/triggers/light_flares.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {

// The invoke() calls below use these names, so renaming an entry means renaming it there too.
void room049::describeMethods(engine::MethodTable& m) const {
    m.add("FadeLightsDown", &room049::FadeLightsDown).add("FadeLightsUp", &room049::FadeLightsUp);
}

void room049::describeFields(engine::FieldTable& f) const {
    f.add("first", &room049::first).add("zev049Spawned", &room049::zev049Spawned);
    f.add("generatorsEnabled", &room049::generatorsEnabled);
    // This one goes through its setter, which relies on first and generatorsEnabled; both are
    // registered ahead of it.
    f.add("elevatorsPowerEnabled", &room049::getElevatorsPowerEnabled, &room049::setElevatorsPowerEnabled);
}

void room049::start() {
    // The copies must come first: setColor() writes into whatever materials the renderer holds,
    // and would otherwise recolour the shared ones.
    ownMaterials();
    setColor(255);
}

// The room's materials are shared with every room of its look; the chamber's
// fades darken its own copies only.
void room049::ownMaterials() {
    if (!renderer) return;
    for (engine::MaterialPtr& m : renderer->materials)
        if (m) m = std::make_shared<engine::Material>(*m);
}

void room049::setColor(std::uint8_t grey) {
    if (!renderer) return;
    // Maps 0 to 255 onto 0 to 1, so a grey of 51 becomes 0.2 in each channel.
    const float g = grey / 255.0f;
    for (const engine::MaterialPtr& m : renderer->materials)
        if (m) m->color = engine::Color{g, g, g, 1};
}

void room049::resetFlares(std::uint8_t grey) {
    if (!Lights) return;
    const float g = grey / 255.0f;
    for (world::LightFlares* flicker : Lights->getComponentsInChildren<world::LightFlares>(true)) {
        if (auto* flare = flicker->gameObject().getComponent<engine::LensFlare>()) flare->color = engine::Color{g, g, g, 1};
        flicker->setEnabled(false);
    }
}

void room049::findDoors() {
    // The doors are looked up until at least one is found, and that list is then kept.
    if (!doors.empty()) return;
    for (const auto& point : doorPoints)
        if (devices::DoorScript* door = nearestDoor(world(), point.get())) doors.emplace_back(door);
}

void room049::connect(const std::vector<engine::Handle<devices::DoorScript>>& list, bool on) {
    for (const auto& door : list)
        if (door) connectButtons(*door, on ? door.get() : nullptr);
}

void room049::onTriggerEnter(engine::Collider& other) {
    if (!world::isPlayer(other)) return;
    engine::World& w = world();
    findDoors();
    if (auto* hub = w.findObjectOfType<world::RoomTemplates>()) hub->roomName = "room049";
    if (auto* music = w.findObjectOfType<world::Ambience>()) music->WhatPlay("049");
    if (!first) {
        if (const content::GameModSounds* s = devices::activeSounds(w)) devices::playOnPlayer(w, s->blackOut);
        // Only the fade waits; the generator and the door buttons go off at once.
        invoke("FadeLightsDown", kFadeDownAfter);
        show(generatorSource, false);
        connect(doors, false);
        connect(elevatorDoors, false);
        first = true;
        return;
    }
    const bool flaresSetting = engine::findProvider<frontend::SettingsService>(w) != nullptr;
    if (flaresSetting) resetFlares(generatorsEnabled ? 255 : kDark);
    // A return visit gets the settled brightness straight away, without running a fade.
    setColor(generatorsEnabled ? 255 : kDark);
    show(generatorSource, generatorsEnabled);
    connect(doors, generatorsEnabled);
    connect(elevatorDoors, elevatorsPowerEnabled || generatorsEnabled);
}

void room049::useLever() {
    // Before the first entry has blacked out the room, the levers change nothing.
    if (!first) return;
    findDoors();
    // Each lever is off at one exact stop, max for the power and min for the generator. Any other
    // angle counts as on, and a missing lever counts as off.
    elevatorsPowerEnabled = elevatorsPowerLever && elevatorsPowerLever->rotationX != elevatorsPowerLever->maxRotation;
    generatorsEnabled = generatorLever && generatorLever->rotationX != generatorLever->minRotation;
    if (!generatorsEnabled) {
        show(generatorSource, false);
        FadeLightsDown();
        connect(doors, false);
    } else {
        show(generatorSource, true);
        FadeLightsUp();
        connect(doors, true);
        // TriggerDetect() passes over a lift whose door is open, so the doors are shut here when
        // the generators come on.
        for (const auto& door : elevatorDoors)
            if (door && door->opened) door->UseDoor(false);
    }
    connect(elevatorDoors, elevatorsPowerEnabled && generatorsEnabled);
}

void room049::FadeLightsDown() {
    // This ends the chain, and clearing DLight is what lets a waiting FadeLightsUp() begin.
    if (color < kFadeFloor) {
        DLight = false;
        return;
    }
    resetFlares(255);
    setColor(color);
    DLight = true;
    --color;
    invoke("FadeLightsDown", kFadeStep);
}

void room049::FadeLightsUp() {
    // A fade-up left over from generators since switched off would light a dead room.
    if (color == 255 || !generatorsEnabled) return;
    // Both fades change the same color in opposite directions, so this one asks again every
    // kFadeUpPoll until the downward one has reached its floor.
    if (DLight) {
        invoke("FadeLightsUp", kFadeUpPoll);
        return;
    }
    resetFlares(255);
    setColor(color);
    ++color;
    invoke("FadeLightsUp", kFadeStep);
}

// Turns the levers and lets useLever() work the flags out from the angles, so that the two agree.
// With generator 1 and power 0, both levers go to their max stops.
void room049::setLevers(int generator, int power) {
    if (elevatorsPowerLever)
        elevatorsPowerLever->SetAngle(power != 0 ? elevatorsPowerLever->minRotation : elevatorsPowerLever->maxRotation);
    if (generatorLever) generatorLever->SetAngle(generator != 0 ? generatorLever->maxRotation : generatorLever->minRotation);
    resetFlares(255);
    setColor(255);
    useLever();
}

void room049::setElevatorsPowerEnabled(bool on) {
    elevatorsPowerEnabled = on;  // kept even before the first walk in, when the levers tell nothing
    setLevers(generatorsEnabled, on);
}

void room049::TriggerDetect(int elevator, engine::Transform& target) {
    if (!generatorsEnabled || !elevatorsPowerEnabled || zev049Spawned) return;
    if (elevator < 0 || static_cast<std::size_t>(elevator) >= elevatorDoors.size()) return;
    devices::DoorScript* door = elevatorDoors[static_cast<std::size_t>(elevator)].get();
    if (!door || door->opened) return;
    door->UseDoor(false);
    auto* lift = door->elev ? dynamic_cast<devices::Elevator*>(door->elev.get()) : nullptr;
    if (lift) lift->timer = kTripEnds;
    auto* doctor = world().findObjectOfType<creatures::ZEV049AI>();
    if (!doctor) return;
    if (lift && lift->point1) {
        // warp() is tried first because it moves the agent along with the creature; the position
        // is written directly only when there is no agent or the warp fails.
        if (!doctor->agent || !doctor->agent->warp(lift->point1->transform().position()))
            doctor->transform().setPosition(lift->point1->transform().position());
    }
    doctor->waypoint = &target.gameObject();
    // Set last, so if no creature was found the flag stays false and a later entry can try again
    // once the door is shut.
    zev049Spawned = true;
}

void room049Trigger::onTriggerEnter(engine::Collider& other) {
    // The player's walk brings the doctor up; a soldier, an item or the doctor itself does not.
    if (room && world::isPlayer(other)) room->TriggerDetect(elevator, transform());
}

EventScript room049::script() {
    return {false, [](engine::GameObject& host, engine::GameObject& room) {
                auto& chamber = host.addComponent<room049>();
                // The numbering must have no gaps: with DoorPoint1 and DoorPoint3 alone, the loop
                // stops after the first.
                for (int i = 1; engine::GameObject* o = partOf(host, "DoorPoint" + std::to_string(i)); ++i) chamber.doorPoints.emplace_back(o);
                chamber.generatorLever = leverIn(room, "GeneratorLever");
                chamber.elevatorsPowerLever = leverIn(room, "ElevatorPowerLever");
                for (devices::Lever* lever : {chamber.generatorLever.get(), chamber.elevatorsPowerLever.get()})
                    if (lever) lever->room049 = &chamber;
                chamber.generatorSource = partOf(host, "GeneratorRunning");
                // Lights is the whole room, so resetFlares() reaches every flicker beneath it,
                // inactive ones included.
                chamber.Lights = &room;
                if (engine::Transform* mesh = room.transform().find("RoomMesh")) chamber.renderer = mesh->gameObject().getComponent<engine::MeshRenderer>();
                for (int i = 1;; ++i) {
                    engine::Transform* lift = room.transform().find("Elevator" + std::to_string(i));
                    if (!lift) break;
                    auto* elevator = lift->gameObject().getComponentInChildren<devices::Elevator>(true);
                    // A lift without a door still adds an empty slot, so the later lifts keep
                    // their index.
                    chamber.elevatorDoors.emplace_back(elevator ? elevator->door1.get() : nullptr);
                    if (engine::GameObject* volume = partOf(host, "ElevatorTrigger" + std::to_string(i))) {
                        auto& trigger = volume->addComponent<room049Trigger>();
                        // Names count from 1 and slots from 0, so ElevatorTrigger1 goes with
                        // elevatorDoors[0].
                        trigger.elevator = i - 1;
                        trigger.room = &chamber;
                    }
                }
            }};
}

}  // namespace events
