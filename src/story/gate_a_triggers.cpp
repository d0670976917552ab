/*
 * Handles the player's entry into the volumes of the Gate A surface. A start volume only switches
 * the culling and the camera's background. An end volume begins a chain that runs from the trigger
 * through escape() and two routines, the first starting the second, until the end screen is shown.
 * Clips are looked up on entry, ahead of that choice, so the chain finds them in the members. The
 * door volume works apart from this: it marks the player as saved on gateA, shuts the door and
 * destroys itself.
 */
#include "story/gate_a_triggers.hpp"

#include "content/lookup/load_files.hpp"
#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/play/end_screen.hpp"
#include "frontend/play/image_color.hpp"
#include "player/api/player_services.hpp"
#include "player/zoom.hpp"
#include "story/door_buttons.hpp"
#include "story/gate_a.hpp"
#include "world/culling/enable_disable.hpp"

namespace story {

void gateATrigger::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& body = other.gameObject();
    if (!body.compareTag("Player")) return;
    engine::World& w = world();
    if (const content::GameModSounds* sounds = devices::activeSounds(w)) {
        CI = content::LoadFiles::GetClip(sounds->gateA, "CI");
        bell1 = content::LoadFiles::GetClip(sounds->gateA, "Bell1");
        bell2 = content::LoadFiles::GetClip(sounds->gateA, "Bell2");
    }
    if (startTrigger) {
        if (auto* culling = body.getComponent<world::Enable_Disable>()) culling->gateA();
        if (engine::Camera* camera = engine::Camera::main(w)) camera->clearFlags = engine::CameraClearFlags::Skybox;
        return;
    }
    escape(body);
}

void gateATrigger::escape(engine::GameObject& player) {
    engine::World& w = world();
    if (auto* controller = player.getComponent<player::FirstPersonControllerService>())
        engine::componentOf(controller)->setEnabled(false);
    if (auto* blur = player.getComponentInChildren<player::MotionBlurService>()) blur->setBlurAmount(kBlur);
    if (mtf) mtf->setActive(true);
    devices::playOnPlayer(w, bell1);
    if (canvas) canvas->setActive(true);
    devices::playOnPlayer(w, CI);
    if (auto* zoom = player.getComponent<player::Zoom>()) zoom->gateA = true;
    startRoutine(EscapeEndRoutine());
}

engine::Routine gateATrigger::EscapeEndRoutine() {
    co_await engine::WaitForSeconds{kWhiteAfter};
    engine::World& w = world();
    auto* screen = w.findObjectOfType<frontend::EndScreen>(true);
    if (screen && screen->input) screen->input->setActive(false);
    if (canvas) {
        // The flicker goes off before the white is set, or it could go on recolouring the image.
        if (auto* flicker = canvas->getComponentInChildren<frontend::ImageColor>(true)) flicker->setEnabled(false);
        if (auto* image = canvas->getComponentInChildren<engine::ui::Image>(true)) image->color = engine::Color::white();
    }
    devices::playOnPlayer(w, bell2);
    startRoutine(ShowEndingRoutine());
}

engine::Routine gateATrigger::ShowEndingRoutine() {
    // Counted from the white screen, not from the trigger: 7 s + 4 s makes the 11 s.
    co_await engine::WaitForSeconds{kEndAfterWhite};
    if (canvas) canvas->setActive(false);
    if (auto* screen = world().findObjectOfType<frontend::EndScreen>(true)) screen->Show(kEnding);
}

void gateAdoor::onTriggerEnter(engine::Collider& other) {
    // Destruction is only pending after the first pass, so this check keeps another contact from
    // working the door again.
    if (!other.gameObject().compareTag("Player") || destroyPending()) return;
    if (gatea) gatea->save = true;
    if (door) {
        // Only a door that stands open is used; one already shut is left as it is, but its buttons
        // are still changed.
        if (door->opened) door->UseDoor(true);
        setButtonsDoor(*door, nullptr, true);
    }
    world().destroy(*this);
}

}  // namespace story
