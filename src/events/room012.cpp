/*
 * Runs a trap in three stages: waiting, pulling and held. onTriggerEnter() arms it and swaps the
 * two box triggers, and update() then calls pull() each frame until the player is caught, after
 * which timeline() takes over. The flags active, in_room and cantmove carry the stage between the
 * callbacks. Breaking free swaps the triggers back, so the trap can be sprung again; being caught
 * is one-way, because nothing here clears cantmove.
 */
#include "events/room012.hpp"

#include <array>

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "events/chamber_parts.hpp"
#include "frontend/api/frontend_services.hpp"
#include "items/api/items_status.hpp"
#include "player/api/player_services.hpp"
#include "world/room_templates.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {
namespace {

// What the held player does to themselves, second by second.
struct Moment {
    // The moment fires in the first frame whose timer lies from here up to, but not including,
    // from + 1.
    float from;
    int speech;  // below 0: no voice
    const char* text;
    // Add puts amount on top of the injuries; AtLeast lifts them to amount and leaves worse ones
    // alone, so 0.5 becomes 1.5 but 2 stays 2.
    enum class Wound { None, Add, AtLeast } wound;
    float amount;
    bool death;
};
// For a player who starts unhurt and is hurt by nothing else, the wounds add up to 0.5, 1.5, 1.8,
// 2.3 and 3.1. Starts must lie at least a second apart, because timeline() moves the timer on to
// from + 1 after each moment.
constexpr std::array<Moment, 7> kTimeline{{
    {0, 0, nullptr, Moment::Wound::None, 0, false},
    {13, 1, "You start pushing your nails into your wrist, drawing blood.", Moment::Wound::Add, 0.5f, false},
    {31, 2, "You tear open your left wrist and start writing on the composition with your blood.", Moment::Wound::AtLeast, 1.5f, false},
    {49, 4, "You push your fingers deeper into the wound.", Moment::Wound::Add, 0.3f, false},
    {63, 5, nullptr, Moment::Wound::Add, 0.5f, false},
    {74, 6, "You rip the wound wide open. Grabbing scoops of blood pouring out.", Moment::Wound::Add, 0.8f, false},
    {85, -1, nullptr, Moment::Wound::None, 0, true},
}};

}  // namespace

void room012::start() {
    if (const content::GameModSounds* s = devices::activeSounds(world())) {
        zev079 = content::LoadFiles::GetClip(s->HorrorSFX, "Horror7");
        speech = s->ZEV012;
        if (music) music->setClip(content::LoadFiles::GetClip(s->Music, "012Golgotha"));
    }
}

bool room012::triggerOn(std::size_t i) const { return i < triggers.size() && triggers[i] && triggers[i]->enabled(); }

void room012::setTrigger(std::size_t i, bool on) {
    if (i < triggers.size() && triggers[i]) triggers[i]->setEnabled(on);
}

void room012::onTriggerEnter(engine::Collider& other) {
    if (!world::isPlayer(other)) return;
    // The door's trigger is off during the pull, so an entry now is taken as one into the
    // composition's trigger.
    if (!triggerOn(0)) {
        in_room = true;
        return;
    }
    engine::World& w = world();
    Player = &other.gameObject();
    if (!door) door = nearestDoor(w, doorPoint.get());
    if (door && !door->opened) {
        door->UseDoor(true);
        if (auto* source = Player->getComponent<engine::AudioSource>(); source && zev079) source->playOneShot(zev079);
    }
    if (auto* achievements = engine::findProvider<frontend::AchievementsService>(w)) achievements->GetAchievement("012");
    controller = Player->getComponent<player::FirstPersonControllerService>();
    if (music) music->play();
    active = true;
    // The swap keeps the arming code from running again during the pull and lets entries and exits
    // drive in_room.
    setTrigger(0, false);
    setTrigger(1, true);
}

void room012::onTriggerExit(engine::Collider& other) {
    if (world::isPlayer(other) && !triggerOn(0)) in_room = false;
}

void room012::update() {
    if (!active) return;
    if (cantmove) {
        timeline();
        // Held at the composition: saving stays off whatever room trigger allows it, until the end.
        if (active) holdSaving(world());
    } else {
        pull();
    }
}

bool room012::isProtected() const {
    auto* items = engine::findProvider<items::ItemsStatusService>(world());
    return items && (items->getWearing714() || items->getS1() == 9 || items->getS1() == 10);
}

void room012::setSpeeds(float walk, float run) {
    if (!controller) return;
    controller->setWalkSpeed(walk);
    controller->setRunSpeed(run);
}

float room012::distanceTo(std::size_t point) const {
    // A missing point measures as 0, which pull() takes as standing right on it: no release from
    // point 0, and an immediate hold at point 1.
    if (!Player || point >= points.size() || !points[point]) return 0;
    return engine::distance(Player->transform().position(), points[point]->transform().position());
}

void room012::slideToward(std::size_t point) {
    if (!Player || point >= points.size() || !points[point]) return;
    const engine::Vec3 from = Player->transform().position(), to = points[point]->transform().position();
    // moveTowards() stops at the target instead of overshooting. A frame of 0.02 s moves the
    // player 0.025 units.
    Player->transform().setPosition(engine::moveTowards(from, to, kPull * world().time().deltaTime));
}

void room012::pull() {
    if (isProtected() || !Player) return;
    engine::World& w = world();
    const engine::Input* input = w.system<engine::Input>();
    const bool trying = input && (input->getAxis("Horizontal") != 0 || input->getAxis("Vertical") != 0);
    auto* bob = engine::findProvider<player::AnimTestService>(w);
    if (trying) {
        if (bob) bob->setFakeWalk(false);
        if (!in_room) {
            const float d = distanceTo(0);
            if (d >= kFreeAt) {
                setTrigger(1, false);
                setTrigger(0, true);
                setSpeeds(kFreeWalk, kFreeRun);
                active = false;
                return;
            }
            if (d >= kSlowFrom) {
                // Walking speed is 4.1 at 6 units, 2.1 at 8 and 0.2 at 9.9. The added 0.1 keeps it
                // above zero just short of 10, so the edge can still be reached.
                setSpeeds(kFreeAt - d + 0.1f, kFreeAt - d + 0.2f);
                return;
            }
        }
        setSpeeds(kInsideWalk, kInsideRun);
        return;
    }
    if (bob) bob->setFakeWalk(true);
    if (!in_room) {
        slideToward(0);
        return;
    }
    slideToward(1);
    // The steps after this run once, since cantmove sends update() to timeline() from the next
    // frame on.
    if (distanceTo(1) >= kCaught) return;
    if (auto* zoom = engine::findProvider<player::ZoomService>(w)) zoom->FakeZoom(0.5f);
    if (bob) bob->setFakeWalk(false);
    if (auto* body = Player->getComponent<engine::CharacterController>()) body->setEnabled(false);
    holdSaving(w);
    cantmove = true;
}

void room012::timeline() {
    // Protection put on while held stops the clock without ending the hold; once it is off, the
    // timeline goes on from where it stood.
    if (isProtected()) return;
    engine::World& w = world();
    timer += w.time().deltaTime;
    for (const Moment& m : kTimeline) {
        if (timer < m.from || timer >= m.from + 1) continue;
        auto* source = Player ? Player->getComponent<engine::AudioSource>() : nullptr;
        if (m.speech >= 0 && static_cast<std::size_t>(m.speech) < speech.size() && source && speech[m.speech])
            source->playOneShot(speech[m.speech]);
        if (m.text)
            if (auto* hub = w.findObjectOfType<world::RoomTemplates>()) hub->ShowText(m.text);
        auto* health = engine::findProvider<player::HealthService>(w);
        if (health && m.wound == Moment::Wound::Add) health->setInjuries(health->getInjuries() + m.amount);
        if (health && m.wound == Moment::Wound::AtLeast && health->getInjuries() < m.amount) health->setInjuries(m.amount);
        if (m.death) {
            if (health) health->ChangeHealth(1e11f, kDeathText);
            // update() checks active again after timeline() returns, so clearing it next keeps
            // this frame from holding saving off again.
            allowSaving(w);
            active = false;  // the timeline is over; nothing more happens
        }
        // Leaving the window at once keeps the moment from firing twice: 13.02 becomes 14, and
        // nothing more matches until 31.
        timer = m.from + 1;
        return;
    }
}

EventScript room012::script() {
    return {false, [](engine::GameObject& host, engine::GameObject&) {
                auto& room = host.addComponent<room012>();
                // A part that is not found still takes its slot, so the indexes keep their meaning
                // and users test for an empty slot.
                for (const char* name : {"Doorway", "Composition"}) room.points.emplace_back(partOf(host, name));
                room.music = sourceOf(host, "Music");
                room.doorPoint = partOf(host, "DoorPoint");
                // The order of the colliders on the host decides their roles, and the second stays
                // off until the player has come through the door.
                for (engine::BoxCollider* box : host.getComponents<engine::BoxCollider>()) room.triggers.emplace_back(box);
                if (room.triggers.size() > 1) room.triggers[1]->setEnabled(false);
            }};
}

}  // namespace events
