// The tap that ends the loading screen of a new game and starts play.
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "frontend/play/wake_up.hpp"
#include "world/alarm/start_breach_alarm2.hpp"
#include "world/alarm/start_breach_sounds.hpp"
#include "world/culling/enable_disable.hpp"
#include "player/api/player_object.hpp"
#include "items/api/inventory_service.hpp"
#include "player/api/player_services.hpp"

namespace frontend {

bool ZEVLoading::tappedThisFrame() const {
    const engine::Input* in = world().system<engine::Input>();
    if (!in) return false;
    if (in->anyKeyDown()) return true;
    // Only a finger that comes down now counts: one already resting on the screen
    // when the wait began would start play without the player asking for it.
    for (const engine::Touch& t : in->touches())
        if (t.phase == engine::TouchPhase::Began) return true;
    return false;
}

void ZEVLoading::startPlay() {
    if (ready) world().destroy(*ready);
    setStatus("");
    if (mmp && mmp->intro) {
        startIntro();
    } else {
        startOutbreak();
    }
    gameObject().setActive(false);
    WaitForPlayer = false;
}

void ZEVLoading::startIntro() {
    if (Generator) Generator->setActive(false);
    if (intro) intro->setActive(true);
    if (!player) return;
    player->setActive(true);
    WakeUp* wake = intro ? intro->getComponent<WakeUp>() : nullptr;
    // The camera body wakes up: it plays the intro's clip on a player of its own.
    engine::Animation* anim = nullptr;
    if (auto* body = player->getComponentInChildren<player::AnimTestService>(); body && wake && wake->clip) {
        anim = &engine::componentOf(body)->gameObject().addComponent<engine::Animation>();
        anim->clip = wake->clip;
        anim->addClip(wake->clip);
        anim->play();
    }
    if (auto* fog = player->getComponent<player::PlayerFogService>()) {
        if (auto* effect = fog->getGlobalFog()) effect->setEnabled(false);
        engine::componentOf(fog)->setEnabled(false);
    }
    if (auto* camera = player->getComponentInChildren<engine::Camera>()) camera->farClipPlane = kIntroFarClip;
    if (wake) wake->WakeUpAnim = anim;
}

void ZEVLoading::startOutbreak() {
    engine::World& w = world();
    engine::GameObject* p = player::playerObject(w);
    if (p)
        if (auto* culling = p->getComponent<world::Enable_Disable>()) culling->setEnabled(true);
    if (engine::GameObject* o = w.find("StartBreachSounds"))
        if (auto* sounds = o->getComponent<world::StartBreachSounds>()) sounds->setEnabled(true);
    if (engine::GameObject* o = w.findWithTag("start"))
        if (auto* alarm = o->getComponent<world::StartBreachAlarm2>()) alarm->Play();
    if (p) {
        if (auto* body = p->getComponent<engine::CharacterController>()) body->setEnabled(true);
        if (auto* controller = p->getComponent<player::FirstPersonControllerService>())
            engine::componentOf(controller)->setEnabled(true);
    }
    if (auto* blink = engine::findProvider<player::BlinkService>(w)) blink->EnableBlackScreenForTime(kStartBlackout);
    // The starting documents; play starts all the same without an inventory or either document.
    if (auto* inventory = engine::findProvider<items::InventoryService>(w))
        for (const auto& document : {docORI, doc173})
            if (document) inventory->AddItem(*document);
}

}  // namespace frontend
