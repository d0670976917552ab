/*
 * Runs one venting cycle at a time as a chain of three routines, the first two each starting the
 * next when their wait is over. A player's entry or startEvent leads to startCycle(), which finds
 * and moves the doors and starts the chain. started stays true until the last routine ends and
 * blocks a second cycle meanwhile.
 */
#include "events/room2gw.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "events/chamber_parts.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/particle_emitter.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {
void room2gw::start() {
    if (const content::GameModSounds* s = devices::activeSounds(world())) {
        if (smoke) smoke->setClip(s->Airlock);
        if (alarm) alarm->setClip(content::LoadFiles::GetClip(s->AlarmSFX, "Alarm5"));
    }
    // The emitters are never started or stopped here: a particle lifetime of 0 stands for no
    // smoke, and StartSmoke() raises it.
    setLifetime(0);
    started = false;
}

void room2gw::setLifetime(float seconds) {
    for (auto& p : {particle1, particle2})
        if (p) p->startLifetime = seconds;
}

void room2gw::update() {
    // A request made while a cycle runs stays set and gets its own cycle afterwards, whereas a
    // player's entry during one is dropped.
    if (startEvent && !started) {
        startCycle();
        startEvent = false;
    }
}

void room2gw::onTriggerEnter(engine::Collider& other) {
    if (world::isPlayer(other) && !started) startCycle();
}

void room2gw::startCycle() {
    // The doors come to the room's openings after the room itself.
    if (!door01) door01 = nearestDoor(world(), doorPoint01.get());
    if (!door02) door02 = nearestDoor(world(), doorPoint02.get());
    // Read before UseDoor() changes it. A door found open is closed now and asked to be open again
    // after 8 s (2 + 4.5 + 1.5); a missing door counts as closed.
    door01WasOpen_ = door01 && door01->opened;
    door02WasOpen_ = door02 && door02->opened;
    if (door01) door01->UseDoor(true);
    if (door02) door02->UseDoor(true);
    if (alarm) alarm->play();
    startRoutine(StartSmoke());
    started = true;
}

engine::Routine room2gw::StartSmoke() {
    co_await engine::WaitForSeconds{kSmokeAfter};
    if (smoke) smoke->play();
    setLifetime(kSmokeLifetime);
    startRoutine(StopSmoke());
}

engine::Routine room2gw::StopSmoke() {
    co_await engine::WaitForSeconds{kSmokeFor};
    setLifetime(0);
    startRoutine(ToggleDoorsBack());
}

engine::Routine room2gw::ToggleDoorsBack() {
    co_await engine::WaitForSeconds{kDoorsBackAfter};
    setDoor(door01.get(), door01WasOpen_);
    setDoor(door02.get(), door02WasOpen_);
    started = false;
}

EventScript room2gw::script() {
    return {false, [](engine::GameObject& host, engine::GameObject&) {
                auto& gw = host.addComponent<room2gw>();
                gw.doorPoint01 = partOf(host, "DoorPoint01");
                gw.doorPoint02 = partOf(host, "DoorPoint02");
                gw.alarm = sourceOf(host, "Alarm");
                gw.smoke = sourceOf(host, "Hiss");
                for (auto [field, name] : {std::pair{&gw.particle1, "Smoke1"}, {&gw.particle2, "Smoke2"}})
                    if (engine::GameObject* o = partOf(host, name)) *field = o->getComponent<engine::ParticleEmitter>();
            }};
}

}  // namespace events
