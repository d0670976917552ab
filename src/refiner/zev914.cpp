/*
 * Runs the refining machine from the key's turn until its booths reopen. Trigger events keep
 * Player and gameobjects in step with what stands in the intake. Use(true) starts three routines
 * side by side: one plays the sound and ends the run through Use(false), one treats the occupant
 * and shuts the booths, and one calls refineIntake() on the gathered items. Only their delays put
 * these stages in order.
 */
#include "refiner/zev914.hpp"

#include <algorithm>

#include "content/lookup/game_mod_sounds.hpp"
#include "devices/door_script.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/log.hpp"
#include "items/item_script.hpp"
#include "items/item_world.hpp"
#include "player/api/player_services.hpp"
#include "refiner/recipes.hpp"

namespace refiner {
namespace {

// UseDoor is called only when the state differs, so asking for an open booth that is already open,
// as start() may, does nothing.
void setOpen(devices::DoorScript* door, bool open) {
    if (door && door->opened != open) door->UseDoor(true);
}

}  // namespace

void ZEV914::start() {
    if (const content::GameModSounds* sounds = items::activeSounds(world()); sounds && aud) aud->setClip(sounds->Refining914SFX);
    openBooths();
    soundPlayed = false;
}

void ZEV914::describeFields(engine::FieldTable& f) const { f.add("itemsRefined", &ZEV914::itemsRefined); }

void ZEV914::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("Player")) {
        Player = &o;
        return;
    }
    if (auto* item = o.getComponent<items::ItemScript>()) gameobjects.emplace_back(item);
}

void ZEV914::onTriggerExit(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("Player")) {
        Player = nullptr;
        return;
    }
    auto* item = o.getComponent<items::ItemScript>();
    if (!item) return;
    auto found = std::find_if(gameobjects.begin(), gameobjects.end(), [&](const auto& h) { return h.get() == item; });
    // refineIntake() empties the list, so an item that leaves after a pass may no longer be in it.
    if (found != gameobjects.end()) gameobjects.erase(found);
}

bool ZEV914::Use(bool on) {
    if (!on) {
        // Cleared so that the next run plays its sound again.
        soundPlayed = false;
        openBooths();
        working = false;
        return true;
    }
    // A second turn of the key would stack a second run on this one: the
    // occupant treated twice, and the booths shut after the first run has ended.
    if (working) return false;
    working = true;
    startRoutine("RefineCycleRoutine", RefineCycleRoutine(kCycleDelay));
    startRoutine("BoothOccupantRoutine", BoothOccupantRoutine(kBoothDelay));
    startRoutine("RefinePassRoutine", RefinePassRoutine(kPassDelay));
    return true;
}

engine::Routine ZEV914::RefineCycleRoutine(float delay) {
    if (!soundPlayed) {
        if (aud) aud->play();
        soundPlayed = true;
    }
    co_await engine::WaitForSeconds{delay};
    Use(false);
}

engine::Routine ZEV914::BoothOccupantRoutine(float delay) {
    co_await engine::WaitForSeconds{delay};
    engine::World& w = world();
    // Checked after the wait: an occupant who has left by then is spared, and g is the setting at
    // this moment, not at the key's turn.
    if (Player) {
        if (auto* blink = engine::findProvider<player::BlinkService>(w)) blink->EnableBlackScreenForTime(kBlackScreenSeconds);
        if (g == kRough) {
            if (const content::GameModSounds* sounds = items::activeSounds(w)) items::playOnPlayer(w, sounds->Death914SFX);
            if (auto* health = engine::findProvider<player::HealthService>(w)) health->ChangeHealth(kRoughDamage, kRoughDeath);
        }
    }
    shutBooths();
}

engine::Routine ZEV914::RefinePassRoutine(float delay) {
    co_await engine::WaitForSeconds{delay};
    refineIntake();
}

bool ZEV914::SpawnRefinedItem(std::string_view name) {
    engine::World& w = world();
    engine::TemplatePtr templ = items::itemTemplatePtr(w, name);
    // Either the template or the output marker may be missing; both cases are logged and return
    // false before anything is created.
    if (!templ || !toSpawn) {
        engine::logError("Cant Spawn in ZEV-914: " + std::string(name));
        return false;
    }
    const engine::Transform& at = toSpawn->transform();
    items::releaseIntoWorld(w.instantiate(templ, at.position(), at.rotation()));
    return true;
}

void ZEV914::openBooths() {
    setOpen(door1.get(), true);
    setOpen(door2.get(), true);
}

void ZEV914::shutBooths() {
    setOpen(door1.get(), false);
    setOpen(door2.get(), false);
}

}  // namespace refiner
