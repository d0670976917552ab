/*
 * Runs a scripted flashback as a chain of timed routines that hand over to one another.
 * firstActivation() moves the player to the first point and starts the chain, which rests once the
 * first door is open until the player walks through two trigger volumes. onTriggerEnter() then
 * sets it going again, and the last routine brings the player back and undoes the blur, the held
 * controls and the block on saving. Whether a volume is enabled doubles as the record of how far
 * the walk has come. script() builds the object and fills the lists that the routines index.
 */
#include "events/room1123.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "events/chamber_parts.hpp"
#include "frontend/api/frontend_services.hpp"
#include "player/api/player_services.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/music/ambience.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {
namespace {

void playDoor(const engine::Handle<engine::Animation>& door) {
    if (door) door->play();
}

void whatPlay(engine::World& w, std::string_view name) {
    if (auto* music = w.findObjectOfType<world::Ambience>()) music->WhatPlay(name);
}

player::BlinkService* blink(engine::World& w) { return engine::findProvider<player::BlinkService>(w); }

}  // namespace

void room1123::assignClips() {
    const content::GameModSounds* s = sounds();
    if (!s) return;
    auto set = [&](const engine::Handle<engine::AudioSource>& source, const char* name) {
        if (source) source->setClip(content::LoadFiles::GetClip(s->ZEV1123, name));
    };
    set(start, "Touch");
    set(gunShot, "Gunshot");
    const char* officers[] = {"Officer1", "Officer2", "Officer3"};
    // Bounded by both the guards present and the three clip names, so a shorter or longer list is
    // never read past its end.
    for (std::size_t i = 0; i < guards.size() && i < 3; ++i) set(guards[i], officers[i]);
}

// Clips are set before the state check, so a memory that is already spent still gets them. The
// state goes to 1 as the flashback begins, not as it ends, so any later call stops at the check.
void room1123::firstActivation() {
    assignClips();
    if (getEventState() != 0) return;
    engine::World& w = world();
    // Volume 2 stays off for the whole flashback; FlashbackEndRoutine() turns it on again once the
    // player is back at point 4.
    switchVolume(2, false);
    Player = w.findWithTag("Player");
    if (auto* b = blink(w)) b->EnableWhiteScreenForTime(kWhite);
    play(start);
    moveTo(0);
    if (Player)
        if (auto* culling = Player->getComponent<world::Enable_Disable>()) culling->Check();
    whatPlay(w, "1123");
    holdSaving(w);
    running_ = true;
    startRoutine(FlashbackDoorRoutine());
    if (!camerasSpared()) {
        if (auto* health = engine::findProvider<player::HealthService>(w)) health->setNoBlurChange(true);
        if (auto* blur = engine::findProvider<player::MotionBlurService>(w)) {
            blur->setBlurAmount(kBlur);
            blur->setInPD(true);
        }
    }
    setEventState(1);
}

void room1123::update() {
    if (running_) holdSaving(world());
}

// The handler is not told which volume was entered, so it judges by which one is on. Volume 0 is
// tested first and goes off in the same call that turns volume 1 on, so one entry advances the
// walk by one stage at most.
void room1123::onTriggerEnter(engine::Collider& other) {
    if (!world::isPlayer(other)) return;
    if (volumeOn(0)) {
        if (auto* b = blink(world())) b->EnableBlackScreenForTime(kBlack);
        moveTo(1);
        switchVolume(1, true);
        switchVolume(0, false);
    } else if (volumeOn(1) && !movedOn_) {
        // Once: the volume stays on, and a second entry would run the rest twice.
        movedOn_ = true;
        if (doors.size() > 1) playDoor(doors[1]);
        startRoutine(FlashbackMoveRoutine());
    }
}

// Volume 0 is turned on here and not earlier, so walking into it during the first 11 seconds does
// nothing. The reminder runs beside the walk and does not hold it up.
engine::Routine room1123::FlashbackDoorRoutine() {
    co_await engine::WaitForSeconds{kFirstDoorAfter};
    if (!doors.empty()) playDoor(doors[0]);
    if (!guards.empty()) play(guards[0]);
    switchVolume(0, true);
    startRoutine(FlashbackReminderRoutine());
}

engine::Routine room1123::FlashbackReminderRoutine() {
    co_await engine::WaitForSeconds{kReminderAfter};
    // Volume 0 goes off when the player walks through it, so still being on after 4 seconds means
    // the player has not moved on.
    if (volumeOn(0) && guards.size() > 1) play(guards[1]);
}

engine::Routine room1123::FlashbackMoveRoutine() {
    co_await engine::WaitForSeconds{kMoveAfter};
    if (auto* b = blink(world())) b->EnableBlackScreenForTime(kBlack);
    moveTo(2);
    // The second officer is switched off as the scene changes. The third is reached through its
    // parent, which script() sets to the "Officers" scene, so the whole scene appears with it.
    if (guards.size() > 1)
        if (engine::GameObject* second = objectOf(guards[1])) second->setActive(false);
    if (guards.size() > 2)
        if (engine::GameObject* third = objectOf(guards[2]); third && third->transform().parent())
            third->transform().parent()->gameObject().setActive(true);
    startRoutine(FlashbackHoldRoutine());
}

engine::Routine room1123::FlashbackHoldRoutine() {
    co_await engine::WaitForSeconds{kHoldAfter};
    engine::World& w = world();
    if (auto* b = blink(w)) b->EnableBlackScreenForTime(kBlack);
    if (!camerasSpared())
        if (auto* blur = engine::findProvider<player::MotionBlurService>(w)) {
            blur->setInPD(false);
            blur->setBlurAmount(kHeldBlur);
        }
    // The controls stay off from here until FlashbackEndRoutine() gives them back, so that routine
    // has to be started on every path through this one.
    controls(false);
    moveTo(3);
    if (guards.size() > 2) play(guards[2]);
    startRoutine(FlashbackEndRoutine());
}

engine::Routine room1123::FlashbackEndRoutine() {
    engine::AudioSource* third = guards.size() > 2 ? guards[2].get() : nullptr;
    // Without the third officer's clip the hold ends at once.
    co_await engine::WaitForSeconds{third && third->clip() ? third->clip()->length() : 0.0f};
    engine::World& w = world();
    play(gunShot);
    if (auto* b = blink(w)) b->EnableWhiteScreenForTime(kWhite);
    if (!camerasSpared()) {
        if (auto* health = engine::findProvider<player::HealthService>(w)) health->setNoBlurChange(false);
        if (auto* blur = engine::findProvider<player::MotionBlurService>(w)) {
            blur->setInPD(false);
            blur->setBlurAmount(0);
        }
    }
    moveTo(4);
    // Cleared before saving is allowed again: while it is set, update() renews the hold every
    // frame and would undo the call below.
    running_ = false;
    allowSaving(w);
    if (auto* achievements = engine::findProvider<frontend::AchievementsService>(w)) achievements->GetAchievement("1123");
    // A player who died in the memory stays as death left them.
    auto* health = engine::findProvider<player::HealthService>(w);
    // A bloodloss of 100 or more counts as dead: at 99 the controls come back, at 100 they stay
    // off. Without a health service the player is taken to be alive.
    if (!health || health->getBloodloss() < 100) controls(true);
    switchVolume(2, true);
    whatPlay(w, "zone1");
}

// A missing player or point leaves the player in place, and the routines carry on as if the move
// had happened.
void room1123::moveTo(std::size_t point) {
    if (Player && point < points.size() && points[point]) Player->transform().setPosition(points[point]->transform().position());
}

void room1123::switchVolume(std::size_t index, bool on) {
    if (index < triggers.size() && triggers[index]) triggers[index]->setEnabled(on);
}

// A missing volume counts as off, so neither the walk nor the reminder acts on it.
bool room1123::volumeOn(std::size_t index) const { return index < triggers.size() && triggers[index] && triggers[index]->enabled(); }

void room1123::controls(bool on) {
    if (auto* anim = engine::findProvider<player::AnimTestService>(world())) engine::componentOf(anim)->setEnabled(on);
    if (Player)
        if (auto* controller = Player->getComponent<engine::CharacterController>()) controller->setEnabled(on);
}

// Without a settings service the answer is false, and the blur is applied.
bool room1123::camerasSpared() const {
    auto* settings = engine::findProvider<frontend::SettingsService>(world());
    return settings && settings->getHigh_fps();
}

EventScript room1123::script() {
    return {true, [](engine::GameObject& host, engine::GameObject&) {
                auto& memory = host.addComponent<room1123>();
                memory.start = sourceOf(host, "Touch");
                memory.gunShot = sourceOf(host, "Gunshot");
                // Each name adds an entry even if no source is found, so guards has three entries
                // and guards[2] can be read below.
                for (const char* name : {"Officer1", "Officer2", "Officer3"}) memory.guards.emplace_back(sourceOf(host, name));
                // The third officer speaks from the scene the memory shows last.
                if (engine::GameObject* scene = partOf(host, "Officers"); scene && memory.guards[2])
                    objectOf(memory.guards[2])->transform().setParent(&scene->transform());
                // Stops at the first number with no part. Point0 to Point4 give five entries, the
                // indices 0 to 4 that moveTo() is called with; a gap would cut off the points
                // after it.
                for (int i = 0; engine::GameObject* o = partOf(host, "Point" + std::to_string(i)); ++i) memory.points.emplace_back(o);
                for (const char* name : {"MemoryDoor1", "MemoryDoor2"}) {
                    engine::GameObject* door = partOf(host, name);
                    if (!door) continue;
                    auto& anim = door->addComponent<engine::Animation>();
                    const engine::Vec3 at = door->transform().localPosition();
                    // The door rises 2.6 from its own local position: one that stands at y = 1
                    // ends at 3.6. It must not play by itself, since playDoor() decides when it
                    // opens.
                    anim.clip = poseClip("Open", 1.2f, {at, {}}, {at + engine::Vec3{0, 2.6f, 0}, {}});
                    anim.playAutomatically = false;
                    memory.doors.emplace_back(&anim);
                }
                // Volumes are known by the order of the host's box colliders: the first two are
                // the walk, the third is the one kept off during the flashback.
                for (engine::BoxCollider* box : host.getComponents<engine::BoxCollider>()) memory.triggers.emplace_back(box);
                // The walk's volumes wait for the memory's first door.
                for (std::size_t i = 0; i < 2 && i < memory.triggers.size(); ++i) memory.triggers[i]->setEnabled(false);
            },
            false};
}

}  // namespace events
