/*
 * Carries out one-time scene changes when the player enters a volume, the Trigger number choosing
 * which. Each of the three sequences disables its own box collider and ends by destroying its game
 * object through disarm. The second sets the longer ending going by enabling an EXIT1 component,
 * whose start launches the timeline.
 */
#include "story/exit1_trigger.hpp"

#include "content/lookup/load_files.hpp"
#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/render_settings.hpp"
#include "player/api/player_services.hpp"
#include "player/scene_helpers.hpp"
#include "squad/api/squad_services.hpp"
#include "story/door_buttons.hpp"
#include "story/exit1.hpp"

namespace story {

namespace {
constexpr float kSkyFarClip = 150;
}

void EXIT1Trigger::onTriggerEnter(engine::Collider& other) {
    // An object marked for destruction is ignored, so another entry before it is gone does not run
    // the sequence twice.
    if (!other.gameObject().compareTag("Player") || destroyPending()) return;
    switch (Trigger) {
        case 1: RaiseAlarm(); break;
        case 2: StartExitSequence(); break;
        case 3: OpenSky(); break;
        default: break;
    }
}

void EXIT1Trigger::RaiseAlarm() {
    if (Siren)
        if (const content::GameModSounds* sounds = devices::activeSounds(world()))
            Siren->setClip(content::LoadFiles::GetClip(sounds->AlarmSFX, "Alarm3"));
    if (auto* volume = gameObject().getComponent<engine::BoxCollider>()) volume->setEnabled(false);
    if (Siren) Siren->play();
    freeTheHelicopter();
    disarm();
}

void EXIT1Trigger::StartExitSequence() {
    if (auto* volume = gameObject().getComponent<engine::BoxCollider>()) volume->setEnabled(false);
    if (auto* heli = rot1 ? rot1->getComponentInChildren<squad::ApacheService>(true) : nullptr) heli->ChangeLook();
    if (door1) {
        // Used only when open, because the same call opens a shut door, as EXIT1 does with
        // MTFDoor.
        if (door1->opened) door1->UseDoor(true);
        setButtonsDoor(*door1, nullptr, true);
    }
    if (exit1_event) exit1_event->setEnabled(true);
    freeTheHelicopter();
    disarm();
}

void EXIT1Trigger::OpenSky() {
    engine::World& w = world();
    if (engine::Camera* camera = engine::Camera::main(w)) {
        camera->farClipPlane = kSkyFarClip;
        camera->clearFlags = engine::CameraClearFlags::Skybox;
    }
    if (auto* volume = gameObject().getComponent<engine::BoxCollider>()) volume->setEnabled(false);
    if (auto* settings = w.system<engine::RenderSettings>()) settings->fog = false;
    if (auto* fog = engine::findProvider<player::PlayerFogService>(w))
        if (engine::GlobalFogEffect* effect = fog->getGlobalFog()) effect->setEnabled(false);
    disarm();
}

// Kinds 1 and 2 both come here, so either one frees the helicopter, and a second run just sets the
// same flags again. Inactive children are searched too.
void EXIT1Trigger::freeTheHelicopter() {
    if (!rot1) return;
    if (auto* heli = rot1->getComponentInChildren<squad::ApacheService>(true)) engine::componentOf(heli)->setEnabled(true);
    if (auto* spin = rot1->getComponent<player::RotateObject>()) spin->setEnabled(false);
}

// Takes the whole game object with it, so it comes last in each sequence.
void EXIT1Trigger::disarm() { world().destroy(gameObject()); }

}  // namespace story
