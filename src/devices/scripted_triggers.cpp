/*
 * Turns contact with a volume into a single story step and then removes the trigger. TriggerDoor
 * shuts a door and may start the sighting, BlastDoorTrigger reports the player to the opening
 * event, and EXIT1ElevatorTrigger changes music, light, fog, culling and sky for the outdoor area.
 * A contact can still arrive after destruction has been requested, so the handlers test
 * destroyPending() before acting.
 */
#include "devices/scripted_triggers.hpp"

#include "content/lookup/load_files.hpp"
#include "devices/door_script.hpp"
#include "devices/missing_reference.hpp"
#include "devices/player_sound.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/render_settings.hpp"
#include "player/api/player_services.hpp"
#include "story/api/gate_services.hpp"
#include "story/api/intro_services.hpp"
#include "world/culling/enable_disable.hpp"

namespace devices {

namespace {

// Replaces the source's own clip, unlike the one-shots in player_sound, which sound over it.
void playOn(engine::GameObject& object, const engine::AudioClipPtr& clip) {
    if (auto* source = object.getComponent<engine::AudioSource>()) {
        source->setClip(clip);
        source->play();
    }
}

// The handle holds a service interface, so componentOf is needed to reach the game object, which
// is switched off as a whole.
template <class I>
void switchOff(const engine::Handle<I>& who) {
    if (engine::Component* c = engine::componentOf(who.get())) c->gameObject().setActive(false);
}

}  // namespace

void TriggerDoor::awake() {
    if (const content::GameModSounds* sounds = activeSounds(world())) See173 = sounds->See173;
}

void TriggerDoor::start() {
    if (!door) reportMissing(*this, "door");
}

void TriggerDoor::fire(engine::Collider&) {
    // Until guardhere is set the volume stays in place, and onTriggerStay lets a body already
    // inside fire it later.
    if (!guardhere || destroyPending()) return;
    if (eventtrigger) sighting();
    // Both leaves shut, written directly: no cool-down, card or timer.
    if (door) {
        door->opened = false;
        door->played = false;
        // Each leaf keeps its own flags, so the second is written too; a door without one skips
        // this.
        if (DoorScript* second = door->SecondDoor.get()) {
            second->opened = false;
            second->played = false;
        }
    }
    // Only the component is removed: its object stays, with the audio source on which sighting()
    // has just started See173.
    world().destroy(*this);
}

void TriggerDoor::sighting() {
    engine::World& w = world();
    if (zevevent) zevevent->setSeed(true);
    playOn(gameObject(), See173);
    if (auto* wakeUp = engine::findProvider<player::WakeUpService>(w))
        if (const content::GameModSounds* sounds = activeSounds(w)) playOn(engine::componentOf(wakeUp)->gameObject(), sounds->Chamber173);
    eventtrigger = false;
    switchOff(guard);
    switchOff(guard2);
}

void BlastDoorTrigger::start() {
    if (!eventzev) reportMissing(*this, "opening event");
}

void BlastDoorTrigger::fire(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player") || !eventzev || destroyPending()) return;
    // Returning here leaves the volume in place, so the event's state is tested again at the next
    // contact.
    if (eventzev->getClassdmove1() || eventzev->getSeed()) return;
    eventzev->setEntered(true);
    // Here the whole object goes, not just the component.
    world().destroy(gameObject());
}

void EXIT1ElevatorTrigger::start() {
    if (!eventObject) reportMissing(*this, "gate ending");
}

void EXIT1ElevatorTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player") || !eventObject || destroyPending()) return;
    engine::World& w = world();
    auto* music = gameObject().getComponent<engine::AudioSource>();
    if (const content::GameModSounds* sounds = activeSounds(w); music && sounds)
        music->setClip(content::LoadFiles::GetClip(sounds->Music, "GateB1"));
    if (auto* settings = w.system<engine::RenderSettings>()) settings->ambientLight = engine::Color::white();
    if (auto* fog = engine::findProvider<player::PlayerFogService>(w))
        if (engine::GlobalFogEffect* effect = fog->getGlobalFog()) effect->setEnabled(false);
    // The warhead room stands far from the gate, where culling may have switched it off.
    auto* warheads = engine::findProvider<story::Room2nuclearService>(w, true);
    // Without a warhead room the flag is passed as false.
    eventObject->setAWEnabled(warheads && warheads->getAWEnabled());
    if (music) music->play();
    // The culling component sits on the player, hence the lookup on the entering object.
    if (auto* culling = other.gameObject().getComponent<world::Enable_Disable>()) culling->EXIT1();
    if (engine::Camera* camera = engine::Camera::main(w)) camera->clearFlags = engine::CameraClearFlags::Skybox;
    // The object and its audio source remain, so the music started above is not cut off with the
    // trigger.
    w.destroy(*this);
}

}  // namespace devices
