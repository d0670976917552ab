/*
 * Runs the chamber's leak, seal and infection from three sides: the trigger and the blink change
 * the state, a one-second tick advances the infection, and update() draws the overlay, moves the
 * player in the last walk and watches the lever. The number `infection` links them: 0 is healthy,
 * each stage fires at its own value, and [91.5, 92) starts the end. From there three routines
 * start one another, each after a wait, up to the kill. `closed` decides what the room shows and
 * whether entering or blinking can infect.
 */
#include "creatures/zev008.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "devices/door_script.hpp"
#include "devices/lever.hpp"
#include "devices/testhand.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/api/frontend_services.hpp"
#include "items/api/items_status.hpp"
#include "player/api/player_services.hpp"
#include "save/api/save_services.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/room_names.hpp"
#include "world/room_templates.hpp"

namespace creatures {

namespace {

// Head items 3 and 10 keep the glass from the player's skin.
bool shielded(int head) { return head == 3 || head == 10; }

struct Stage {
    float from;      // the stage holds [from, from + 1) but the last, [91.5, 92)
    int voice;       // the voice clip it plays, or -1
    const char* text;  // the symptom it shows, or none
};
// The voice numbers index `voices` after start() has filtered it. Neighbouring stages lie at least
// 5 apart, so the jump of 1 in stages() cannot pass over one.
constexpr Stage kStages[] = {
    {10, 0, nullptr}, {20, -1, "You feel kinda feverish."}, {25, 1, nullptr}, {40, 2, "You feel nauseated."},
    {55, 3, nullptr}, {60, -1, "The nausea's getting worse."}, {70, 4, nullptr}, {80, -1, "You feel very faint."},
    {85, 5, nullptr},
};

// The places the end kills in at once, with the text the death screen shows.
struct PlaceDeath {
    const char* room;
    const char* text;
};
constexpr PlaceDeath kPlaceDeaths[] = {
    {world::rooms::kOtherDimension,
     "The whereabouts of ZEV-1499 are still unknown, but a recon team has been dispatched to investigate reports of a "
     "violent attack to a church in the Russian town of [REDACTED]."},
    {world::rooms::kGateA,
     "Subject D-9341 found wandering around Gate A. Subject was immediately terminated by Nine-Tailed Fox and sent for "
     "autopsy. ZEV-008 infection was confirmed, after which the body was incinerated."},
    {world::rooms::kGateB,
     "Subject D-9341 found wandering around Gate B. Subject was immediately terminated by Nine-Tailed Fox and sent for "
     "autopsy. ZEV-008 infection was confirmed, after which the body was incinerated."},
};

// Where the player cannot be walked to the scientist.
bool farFromTheRoom(const std::string& room) {
    namespace r = world::rooms;
    for (const char* place : {r::kForestExit, r::kOtherDimension, r::kPocketDimension, r::kGateA, r::kGateB})
        if (room == place) return true;
    return false;
}

void show(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void ZEV008::describeMethods(engine::MethodTable& m) const { m.add("InfectionTick", &ZEV008::InfectionTick); }

void ZEV008::describeFields(engine::FieldTable& f) const {
    // Written through the setter so that a changed seal reaches the lever, the leak, the alarm and
    // the buttons; the other fields are plain values.
    f.add("closed", &ZEV008::getClosed, &ZEV008::setClosed);
    f.add("infection", &ZEV008::infection);
    f.add("zev173Teleported", &ZEV008::zev173Teleported);
    f.add("zev173Teleported2", &ZEV008::zev173Teleported2);
}

// A seal written into a room already set up takes effect at once; a room not set up yet
// applies it again at its set-up.
void ZEV008::setClosed(bool sealed) {
    closed = sealed;
    ApplyState();
}

void ZEV008::start() {
    engine::World& w = world();
    if (engine::GameObject* overlay = w.find(kOverlayName))
        if (auto* image = overlay->getComponent<engine::ui::Image>()) image->color = {1, 1, 1, 0};
    if (const content::GameModSounds* sounds = soundCatalogue(w)) {
        // Null clips and those with "Kill" in their name are left out, which shifts the later ones
        // down: clips A, KillScientist1, B leave B at index 1. The stage table counts in this
        // shortened list.
        voices.clear();
        for (const engine::AudioClipPtr& clip : sounds->ZEV008)
            if (clip && clip->name.find("Kill") == std::string::npos) voices.push_back(clip);
        if (window) window->setClip(sounds->GlassBreakSFX);
        sc1 = content::LoadFiles::GetClip(sounds->ZEV008, "KillScientist1");
        sc2 = content::LoadFiles::GetClip(sounds->ZEV008, "KillScientist2");
        if (alarm) alarm->setClip(clipAt(sounds->AlarmSFX, 0));
    }
    // Comes after the clips are set, because in an open room this call already starts the alarm.
    ApplyState();
    invokeRepeating("InfectionTick", kTickSeconds, kTickSeconds);
}

void ZEV008::linkButtons(bool linked) {
    if (!door) return;
    for (devices::testhand* button : door->gameObject().getComponentsInChildren<devices::testhand>())
        button->door = linked ? door.get() : nullptr;
}

void ZEV008::ApplyState() {
    linkButtons(closed);
    if (zev008lever) {
        zev008lever->SetAngle(closed ? kSealedAngle : kOpenAngle);
        show(&zev008lever->gameObject(), !closed);
    }
    show(particle.get(), !closed);
    show(alarm ? &alarm->gameObject() : nullptr, !closed);
    // Played only after the line above has switched its object on.
    if (!closed && alarm) alarm->play();
}

// Moves the statue through its navigation agent to one of the points. False means that nothing
// moved, because the statue, its agent or the point is absent; onTriggerEnter() uses that to try
// again at the next entry.
bool ZEV008::warpStatue(std::size_t point) {
    auto* statue = engine::findProvider<ZEV173AIService>(world());
    auto* agent = statue ? engine::componentOf(statue)->gameObject().getComponent<engine::NavMeshAgent>() : nullptr;
    if (!agent || point >= zev173points.size() || !zev173points[point]) return false;
    agent->warp(zev173points[point]->transform().position());
    return true;
}

void ZEV008::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    met_.grant(world());
    in_room = true;
    if (!zev173Teleported && warpStatue(0)) zev173Teleported = true;
    player::HealthService* health = playerHealth(world());
    // Coming in bleeding starts the infection afresh, even one under way.
    if (!closed && health && health->getBloodloss() > 0) infection = 1;
}

void ZEV008::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) in_room = false;
}

void ZEV008::Blink() {
    if (!in_room || zev173Teleported2 || closed) return;
    engine::World& w = world();
    // The result is not used here: the window breaks and the event counts as spent even when no
    // statue could be moved.
    warpStatue(1);
    if (window) window->play();
    zev173Teleported2 = true;
    auto* items = engine::findProvider<items::ItemsStatusService>(w);
    // An infection under way is kept, so a player at 42 stays at 42 instead of falling back to 1.
    // Without an items provider the player counts as unshielded.
    if ((items && shielded(items->getS1())) || infection > 0) return;
    infection = 1;
    if (auto* hub = w.findObjectOfType<world::RoomTemplates>()) hub->ShowText(kWindowText);
}

void ZEV008::InfectionTick() {
    engine::World& w = world();
    auto* items = engine::findProvider<items::ItemsStatusService>(w);
    const bool locketOpen = items && items->getUsing427();
    const bool locketSpent = items && items->getTimer427() >= kLocketSpent;
    // An open locket or a spent one holds the value where it is; otherwise it gains 0.25 each
    // second. Counting the jumps in stages(), an uninterrupted infection from 1 reaches 91.5 after
    // 326 ticks.
    if (infection > 0 && !locketOpen && !locketSpent) infection += kGrowth;
    auto* hub = w.findObjectOfType<world::RoomTemplates>();
    // Worked out before stages(), because endStage() reads it in the same tick. Without a hub the
    // walk is allowed.
    teleportForInfect = !hub || !farFromTheRoom(hub->roomName);
    stages(infection);
}

// The tests compare the copy `value`, not the field, so raising the field inside the loop does not
// affect the later tests of this tick.
void ZEV008::stages(float value) {
    engine::World& w = world();
    auto* hub = w.findObjectOfType<world::RoomTemplates>();
    for (const Stage& stage : kStages) {
        if (value < stage.from || value >= stage.from + 1) continue;
        // At 40 the voice and the text come in the same tick: voices first.
        if (stage.voice >= 0) {
            if (engine::AudioClipPtr clip = clipAt(voices, static_cast<std::size_t>(stage.voice)); clip && voice) voice->playOneShot(clip);
        }
        if (stage.text && hub) hub->ShowText(stage.text);
        // Leaves the stage's range so that its voice and text come once: a value of 10 plays voice
        // 0 and becomes 11, and the next growth makes it 11.25. This also holds while the locket
        // stops the growth.
        infection = stage.from + 1;
    }
    if (value >= kEndFrom && value < kEnded) endStage();
}

void ZEV008::endStage() {
    engine::World& w = world();
    if (auto* blink = engine::findProvider<player::BlinkService>(w)) blink->EnableBlackScreenForTime(kEndBlackout);
    if (teleportForInfect) {
        startFinalWalk();
    } else if (auto* hub = w.findObjectOfType<world::RoomTemplates>()) {
        for (const PlaceDeath& place : kPlaceDeaths)
            if (hub->roomName == place.room) kill(place.text);
    }
    auto* settings = engine::findProvider<frontend::SettingsService>(w);
    if (settings && settings->getHigh_fps()) return;
    player::HealthService* health = playerHealth(w);
    if (!health) return;
    health->setNoBlurChange(true);
    if (auto* blur = engine::componentOf(health)->gameObject().getComponentInChildren<player::MotionBlurService>())
        blur->setBlurAmount(kEndBlur);
}

void ZEV008::startFinalWalk() {
    engine::World& w = world();
    if (engine::GameObject* player = findPlayer(w)) {
        if (auto* body = player->getComponent<engine::CharacterController>()) body->setHeight(body->height() / 2);
        if (auto* controller = player->getComponent<player::FirstPersonControllerService>()) {
            controller->setWalkSpeed(0);
            controller->setRunSpeed(0);
        }
        if (teleportPoint) player->transform().setPosition(teleportPoint->transform().position());
        // Comes after the move, so that the check works from the new position.
        if (auto* culling = player->getComponent<world::Enable_Disable>()) culling->Check();
    }
    // Saving stays off until FinalKillRoutine() turns it on again.
    if (auto* save = engine::findProvider<save::SaveLoadService>(w)) save->setCanSave(false);
    if (auto* stamina = engine::findProvider<player::StaminaService>(w)) stamina->ChangeMaxStamina(0);
    lookAt = true;
    startRoutine("FinalApproachRoutine", FinalApproachRoutine());
    // 92 lies outside [91.5, 92), so the next tick does not start the walk a second time and halve
    // the body height again.
    infection = kEnded;
}

void ZEV008::kill(const char* text) {
    if (player::HealthService* health = playerHealth(world())) health->ChangeHealth(kKillAmount, text);
}

// The three routines wait 3, 8 and 3 seconds, so the kill comes about 14 seconds after the walk
// starts. The black screen asked for at 11 seconds is set to last 10 and so spans the kill. In
// that time the player covers at most about 14 * 0.75 = 10.5 units.
engine::Routine ZEV008::FinalApproachRoutine() {
    co_await engine::WaitForSeconds{kApproachWait};
    if (engine::GameObject* player = findPlayer(world())) {
        if (auto* bob = player->getComponentInChildren<player::AnimTestService>()) bob->setFakeWalk(true);
        if (auto* body = player->getComponent<engine::CharacterController>()) body->setEnabled(false);
    }
    if (voice && sc1) voice->playOneShot(sc1);
    startRoutine("FinalBlackoutRoutine", FinalBlackoutRoutine());
}

engine::Routine ZEV008::FinalBlackoutRoutine() {
    co_await engine::WaitForSeconds{kBlackoutWait};
    if (auto* blink = engine::findProvider<player::BlinkService>(world())) blink->EnableBlackScreenForTime(kLongBlackout);
    if (voice && sc2) voice->playOneShot(sc2);
    startRoutine("FinalKillRoutine", FinalKillRoutine());
}

engine::Routine ZEV008::FinalKillRoutine() {
    co_await engine::WaitForSeconds{kKillWait};
    // The walk ends with the kill: going on, it would keep the dead player's
    // blood loss at 50, alive to every creature, and let a later kill replace
    // the death text.
    lookAt = false;
    kill(kEatenText);
    if (auto* save = engine::findProvider<save::SaveLoadService>(world())) save->setCanSave(true);
}

void ZEV008::update() {
    showOverlay();
    if (lookAt) walkToScientist();
    // The lever has to report exactly 0. Once `closed` is true the sealing below no longer runs.
    if (closed || !zev008lever || zev008lever->rotationX != kSealedAngle) return;
    // Seals step by step instead of through ApplyState(), which would also hide the lever's
    // object: here the object is left as it is and only the lever component is switched off.
    linkButtons(true);
    zev008lever->setEnabled(false);
    show(particle.get(), false);
    show(alarm ? &alarm->gameObject() : nullptr, false);
    closed = true;
}

void ZEV008::showOverlay() {
    engine::World& w = world();
    if (infection <= 0) {
        // Cured: the overlay goes with the infection.
        if (infectOverlay) infectOverlay->color = {1, 1, 1, 0};
        return;
    }
    if (!infectOverlay) {
        engine::GameObject* overlay = w.find(kOverlayName);
        infectOverlay = overlay ? overlay->getComponent<engine::ui::Image>() : nullptr;
        if (!infectOverlay) return;
        infectOverlay->color = engine::Color::white();
        auto* files = w.findObjectOfType<content::LoadFiles>();
        if (files && !files->original)
            if (engine::SpritePtr sprite = files->GetSprite("InfectOverlay.png")) infectOverlay->sprite = sprite;
    }
    const double t = w.time().time;
    // Swings between 0.5 and 1.5 every 4 seconds. At infection 40 the alpha runs from 20 to 60 out
    // of 255; the peaks reach the limit once the infection is at 170.
    const double pulse = 0.5 + std::abs(std::cos(std::numbers::pi * t / 4));
    // Held at full strength rather than wrapping round to clear past 255.
    const double alpha = std::clamp(std::trunc(infection * pulse), 0.0, 255.0);
    infectOverlay->color = {1, 1, 1, static_cast<float>(alpha) / 255.0f};
}

void ZEV008::walkToScientist() {
    engine::GameObject* player = findPlayer(world());
    if (!player || !scientist) return;
    engine::Transform& p = player->transform();
    const engine::Vec3 target = scientist->transform().position();
    // Height is left out so that the player turns without tilting; the test below skips a zero
    // vector, which has no direction.
    const engine::Vec3 facing{target.x - p.position().x, 0, target.z - p.position().z};
    if (facing.sqrMagnitude() > 0) p.setRotation(engine::Quat::lookRotation(facing));
    // Scaled by the frame time: a frame of 0.02 seconds moves the player 0.015 units, and
    // moveTowards does not overshoot the target.
    p.setPosition(engine::moveTowards(p.position(), target, kWalkSpeed * world().time().deltaTime));
    if (player::HealthService* health = playerHealth(world())) {
        // Written in every frame of the walk, so a change made elsewhere lasts until the next
        // frame at most.
        health->setBloodloss(kWalkBloodloss);
        health->setInjuries(kWalkInjuries);
    }
}

}  // namespace creatures
