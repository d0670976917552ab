/*
 * Stops a squad at an electrified gate, then opens the way by switching the gate off for a while.
 * The first soldier to enter starts a chain of timed calls: TeslaSquadCountdown renews itself
 * until its count is used up, then schedules TeslaSquadRestore. The flag runned spans the whole
 * chain, so soldiers who enter during it do not start a second one.
 */
#include "devices/mtf_tesla.hpp"

#include <algorithm>
#include <string>

#include "content/lookup/load_files.hpp"
#include "devices/missing_reference.hpp"
#include "devices/player_sound.hpp"
#include "devices/tesla.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"

namespace devices {

namespace {

void hold(engine::GameObject& soldier, bool stopped) {
    if (auto* agent = soldier.getComponent<engine::NavMeshAgent>()) agent->setIsStopped(stopped);
}

engine::AudioClipPtr announcement(engine::World& w, const std::string& name) {
    const content::GameModSounds* sounds = activeSounds(w);
    return sounds ? content::LoadFiles::GetClip(sounds->mtfTeslaSFX, name) : nullptr;
}

}  // namespace

void MTFTesla::describeMethods(engine::MethodTable& m) const {
    m.add("TeslaSquadCountdown", &MTFTesla::TeslaSquadCountdown).add("TeslaSquadRestore", &MTFTesla::TeslaSquadRestore);
}

void MTFTesla::start() {
    if (!tesla) reportMissing(*this, "gate");
}

void MTFTesla::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& soldier = other.gameObject();
    if (!soldier.compareTag("MTF1")) return;
    // A soldier may enter more than once, so the list is searched by object to keep one handle for
    // each.
    if (std::none_of(ntf.begin(), ntf.end(), [&](const auto& h) { return h.get() == &soldier; })) {
        ntf.emplace_back(&soldier);
        hold(soldier, true);
    }
    if (runned) return;
    if (auto* voice = soldier.getComponent<engine::AudioSource>()) voice->playOneShot(announcement(world(), "Tesla0"));
    invoke("TeslaSquadCountdown", kTickSeconds);
    runned = true;
}

void MTFTesla::holdAll(bool stopped) {
    for (const auto& soldier : ntf)
        if (soldier) hold(*soldier, stopped);
}

void MTFTesla::TeslaSquadCountdown() {
    // Fifty calls bring times from 50 to 0 and the next one switches the gate off, 51 * 0.2 = 10.2
    // s after the first soldier entered.
    if (times >= 1) {
        // The stop is repeated on each tick, so an agent set moving by something else is halted
        // again.
        holdAll(true);
        --times;
        invoke("TeslaSquadCountdown", kTickSeconds);
        return;
    }
    engine::World& w = world();
    if (tesla) {
        // The kill zone has a handle of its own and is switched off separately, which also ends a
        // flash in progress.
        if (tesla->killzone) tesla->killzone->setActive(false);
        tesla->gameObject().setActive(false);
    }
    invoke("TeslaSquadRestore", kGateOff);
    playOnPlayer(w, announcement(w, "Tesla" + std::to_string(w.random().range(1, 4))));
    holdAll(false);
    ntf.clear();
    // Without this reset the next squad's countdown would finish on its first tick.
    times = kTicks;
}

void MTFTesla::TeslaSquadRestore() {
    // Cleared before the gate is tested, so the volume can start again even without a gate.
    runned = false;
    if (!tesla) return;
    tesla->gameObject().setActive(true);
    if (auto* source = tesla->gameObject().getComponent<engine::AudioSource>())
        if (const content::GameModSounds* sounds = activeSounds(world())) source->playOneShot(sounds->TeslaPowerUpSFX);
}

}  // namespace devices
