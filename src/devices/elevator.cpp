/*
 * Moves riders between landings on a countdown: a call arms it, the frame update runs it down, and
 * the arrival step puts the riders down and opens the door there. The trigger callbacks keep track
 * of who is inside, so whoever is in the cabin when the countdown ends is carried, not whoever was
 * there at the call. A pending call is handled once, at the departure door, while a separate flag
 * keeps the countdown running over the following frames.
 */
#include "devices/elevator.hpp"

#include <algorithm>

#include "devices/door_script.hpp"
#include "devices/missing_reference.hpp"
#include "devices/player_sound.hpp"
#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "world/culling/enable_disable.hpp"

namespace devices {

namespace {

struct ZoneTag {
    const char* tag;
    int zone;
};
constexpr ZoneTag kZoneTags[] = {{"LCZToHCZ", 2}, {"HCZToLCZ", 1}, {"HCZToEZ", 3}, {"EZToHCZ", 2}};

bool isSoldier(const engine::Collider& c) { return c.gameObject().compareTag("MTF1"); }
bool isPlayer(const engine::Collider& c) { return c.gameObject().compareTag("Player"); }

void cullAround(engine::World& w, engine::GameObject& player) {
    auto* culling = player.getComponent<world::Enable_Disable>();
    if (!culling) culling = w.findObjectOfType<world::Enable_Disable>();
    if (culling) culling->Check();
}

DoorScript* doorTagged(engine::World& w, const std::string& tag) {
    engine::GameObject* o = tag.empty() ? nullptr : w.findWithTag(tag);
    return o ? o->getComponent<DoorScript>() : nullptr;
}

engine::GameObject* objectTagged(engine::World& w, const std::string& tag) {
    return tag.empty() ? nullptr : w.findWithTag(tag);
}

}  // namespace

void Elevator::describeMethods(engine::MethodTable& m) const {
    m.add("BindCheckpointElevator", &Elevator::BindCheckpointElevator).add("SquadCallElevator", &Elevator::SquadCallElevator);
}

void Elevator::awake() {
    if (const content::GameModSounds* sounds = activeSounds(world())) moving = sounds->ElevatorMoveSFX;
    for (const ZoneTag& t : kZoneTags)
        if (p1 == t.tag) {
            zone = t.zone;
            break;
        }
    if (checkpoint) {
        // Cleared so that update() does nothing for a checkpoint elevator until the tagged doors
        // have been bound.
        door1 = door2 = nullptr;
        point1 = point2 = nullptr;
        // A timed call rather than a routine: a cabin culled before the wait ends still binds.
        invoke("BindCheckpointElevator", kBindDelay);
    }
    played = true;
}

void Elevator::start() {
    if (!checkpoint && !(door1 && door2 && point1 && point2)) noteMissing("its doors or landings");
}

void Elevator::noteMissing(const char* what) {
    if (noted_) return;
    noted_ = true;
    reportMissing(*this, what);
}

// A call during a trip is dropped, not queued. The timer starts at 8.1 and the travel sound waits
// until 6.8 is left, so it comes about 1.3 s after the call.
void Elevator::Call() {
    if (timer > 0) return;
    opened = true;
    timer = kTripSeconds;
    played = false;
    time = true;
}

void Elevator::BindCheckpointElevator() {
    engine::World& w = world();
    point1 = objectTagged(w, p1);
    point2 = objectTagged(w, p2);
    door1 = doorTagged(w, d1);
    door2 = doorTagged(w, d2);
    // The first landing is not checked, because a checkpoint trip only ever puts riders down at
    // the second.
    if (!door1 || !door2 || !point2) noteMissing("the tagged landings or doors");
}

void Elevator::SquadCallElevator() { Call(); }

bool Elevator::listed(const engine::GameObject& soldier) const {
    return std::any_of(NTF.begin(), NTF.end(), [&](const auto& h) { return h.get() == &soldier; });
}

void Elevator::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) Player = &other.gameObject();
    if (!isSoldier(other)) return;
    if (!listed(other.gameObject())) NTF.emplace_back(&other.gameObject());
    // The third soldier brings the squad's call 2 s later. A fourth one entering asks again, but
    // Call() ignores that while the trip is running.
    if (NTF.size() >= kSquadToCall) invoke("SquadCallElevator", kSquadCallDelay);
}

void Elevator::onTriggerStay(engine::Collider& other) {
    if (isPlayer(other)) Player = &other.gameObject();
}

void Elevator::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) Player = nullptr;
    if (isSoldier(other))
        std::erase_if(NTF, [&](const auto& h) { return !h || h.get() == &other.gameObject(); });
}

void Elevator::update() {
    travelSound();
    const float dt = world().time().deltaTime;
    if (!checkpoint) {
        twoPointStep(dt);
    } else if (door1 && door2) {
        checkpointStep(dt);
    }
}

void Elevator::travelSound() {
    if (!time || played || timer > kTravelSoundAt || !Player) return;
    playOnPlayer(world(), moving);
    played = true;
}

void Elevator::checkpointStep(float dt) {
    // This test must come before the forced use below, which flips the door: a shut side-1 door
    // would be opened instead of closed behind the riders.
    if (!door1->opened && opened) {
        if (ElevatorService* next = door2->getElevator()) {
            next->Call();
        } else {
            noteMissing("an elevator behind its side-2 door to pass a call on to");
        }
        opened = false;
        return;
    }
    if (opened) {
        door1->UseDoor(true);
        opened = false;
        time = true;
    }
    if (!time) return;
    timer -= dt;
    if (timer > 0) return;
    if (point2) arrive(*point2, *door2);
    time = false;
}

void Elevator::twoPointStep(float dt) {
    if (i != 1 && i != 2) return;
    if (!door1 || !door2 || !point1 || !point2) return;
    // The cabin leaves from the side it stands at: with i at 1, door 1 is shut if open, riders
    // land at point 2 and i becomes 2, so the next trip goes back.
    DoorScript& departure = i == 1 ? *door1 : *door2;
    if (opened) {
        if (departure.opened) departure.UseDoor(true);
        opened = false;
        time = true;
    }
    if (!time) return;
    timer -= dt;
    if (timer > 0) return;
    if (i == 1) {
        arrive(*point2, *door2);
        i = 2;
    } else {
        arrive(*point1, *door1);
        i = 1;
    }
    time = false;
}

void Elevator::arrive(engine::GameObject& point, DoorScript& door) {
    engine::World& w = world();
    const engine::Vec3 landing = point.transform().position();
    if (Player) {
        Player->transform().setPosition(landing);
        if (const content::GameModSounds* sounds = activeSounds(w)) playOnPlayer(w, sounds->ElevatorBeepSFX);
        // Runs after the move, so that the culling check meets the player at the new landing.
        cullAround(w, *Player);
    }
    // Forced use toggles the door, so one already open is left alone; otherwise it would shut on
    // the arriving riders.
    if (!door.opened) door.UseDoor(true);
    if (!needTeleportNTF || NTF.empty()) return;
    for (const auto& soldier : NTF)
        if (soldier)
            if (auto* agent = soldier->getComponent<engine::NavMeshAgent>()) agent->warp(landing);
    for (DoorScript* d : {door1.get(), door2.get()})
        if (d && d->obstacle) d->obstacle->setEnabled(false);
}

}  // namespace devices
