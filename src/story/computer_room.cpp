/*
 * Runs a computer room as a small state machine kept in the room's event state, with the door's
 * buttons, the three screens and the exit doors showing its effects. The remote control switch and
 * the player's entry move the state on, and a coroutine closes the speech. RunEventStep replays
 * the effects of a stored state, as start does, without writing the state itself. A new effect
 * therefore belongs both where the state changes and in RunEventStep.
 */
#include "story/computer_room.hpp"

#include <string_view>

#include "content/lookup/load_files.hpp"
#include "customrooms/api/level_object_service.hpp"
#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/log.hpp"
#include "frontend/api/frontend_services.hpp"
#include "story/door_buttons.hpp"

namespace story {

namespace {

constexpr std::string_view kExitDoors[] = {"GateAContDoor", "GateBContDoor"};

// The exit door of that name, also where culling has switched its room off:
// the gates stand far from the control switch.
devices::DoorScript* exitDoor(engine::World& w, std::string_view name) {
    // The true asks for inactive objects as well. A door already marked for destruction is passed
    // over, so another of the same name can still be found.
    for (devices::DoorScript* d : w.findObjectsOfType<devices::DoorScript>(true))
        if (d->gameObject().name() == name && !d->destroyPending()) return d;
    return nullptr;
}

}  // namespace

// Without a level object the room reads as state 0 and setState does nothing, so the player's
// entry never starts the speech.
int room079::state() const { return lo ? lo->getEventState() : 0; }

void room079::setState(int s) {
    if (lo) lo->setEventState(s);
}

void room079::start() {
    if (!lo) lo = gameObject().getComponentInParent<customrooms::LevelObjectService>();
    // The clips go in before RunEventStep, because state 2 plays the speech at once and waits for
    // the length of its clip.
    if (const content::GameModSounds* sounds = devices::activeSounds(world())) {
        if (GateBOpened) GateBOpened->setClip(content::LoadFiles::GetClip(sounds->ZEV079, "GateB"));
        if (Message079) Message079->setClip(content::LoadFiles::GetClip(sounds->ZEV079, "Speech"));
    }
    RunEventStep(state());
}

void room079::update() {
    if (!door && doorAt) takeDoorFromItsPlace();
}

void room079::takeDoorFromItsPlace() {
    constexpr float kReach = 0.5f;
    const engine::Vec3 at = doorAt->transform().position();
    for (devices::DoorScript* d : world().findObjectsOfType<devices::DoorScript>(true)) {
        if (engine::distance(d->transform().position(), at) > kReach) continue;
        door = d;
        // If start ran before there was a door, its connectDoor did nothing, so states 0 and 1 are
        // applied to the buttons here.
        const int s = state();
        if (s == 0 || s == 1) connectDoor(s == 1);
        return;
    }
}

void room079::RunEventStep(int s) {
    switch (s) {
        case 0:
            RDC = true;
            connectDoor(false);
            break;
        case 1:
            RDC = false;
            connectDoor(true);
            break;
        // A room resumed in state 2 plays the speech from its beginning, with a fresh wait for its
        // end.
        case 2:
            if (Message079) {
                Message079->stop();
                Message079->play();
            }
            startRoutine("WaitForSpeechEnd", WaitForSpeechEnd());
            break;
        case 3:
            showImage(2);
            break;
        case 4:
            unlockExits();
            break;
        default:
            break;
    }
}

void room079::ChangeRDState(bool on) {
    engine::logInfo(std::string("RDC ") + (on ? "True" : "False"));
    const int s = state();
    if (!on) {
        if (s == 0 || s == 1) {
            setState(1);
            RDC = false;
            connectDoor(true);
        }
        return;
    }
    if (s == 0 || s == 1) {
        setState(0);
        RDC = true;
        connectDoor(false);
        return;
    }
    // From state 2 on, GateBPlayed limits the line to once per component, while the unlocking
    // repeats with each switch-on. Setting 4 makes a WaitForSpeechEnd that is still pending return
    // without writing 3.
    if (!GateBPlayed) {
        if (Message079 && Message079->isPlaying()) {
            Message079->stop();
            showImage(2);
        }
        if (GateBOpened) GateBOpened->play();
        GateBPlayed = true;
    }
    unlockExits();
    setState(4);
}

void room079::onTriggerEnter(engine::Collider& other) {
    // State 2 is set below, so a second entry fails this test.
    if (!other.gameObject().compareTag("Player") || state() != 1 || RDC) return;
    if (auto* achievements = engine::findProvider<frontend::AchievementsService>(world()))
        achievements->GetAchievement("079");
    showImage(1);
    setState(2);
    if (Message079) Message079->play();
    startRoutine("WaitForSpeechEnd", WaitForSpeechEnd());
}

engine::Routine room079::WaitForSpeechEnd() {
    const engine::AudioClipPtr speech = Message079 ? Message079->clip() : nullptr;
    co_await engine::WaitForSeconds{speech ? speech->length() : 0.0f};
    // A switch pulled on during the speech has unlocked the exits already: going
    // back to "spoken" would lock them again in a later save.
    if (state() != 2) co_return;
    showImage(2);
    setState(3);
}

void room079::connectDoor(bool connect) {
    if (door) setButtonsDoor(*door, connect ? door.get() : nullptr, false);
}

void room079::showImage(int shown) {
    // An index outside 0 to 2 would hide every screen.
    for (int i = 0; i < static_cast<int>(zev079.size()); ++i)
        if (zev079[i]) zev079[i]->setActive(i == shown);
}

void room079::unlockExits() {
    engine::World& w = world();
    devices::DoorScript* a = exitDoor(w, kExitDoors[0]);
    devices::DoorScript* b = exitDoor(w, kExitDoors[1]);
    GateADoor = a ? &a->gameObject() : nullptr;
    GateBDoor = b ? &b->gameObject() : nullptr;
    // A level without one of the exits (a custom map) unlocks the one it has.
    for (devices::DoorScript* exit : {a, b})
        if (exit) setButtonsDoor(*exit, exit, true);
}

}  // namespace story
