/*
 * Moves the trench's plane and applies its effects to a nearby player. update() compares this
 * frame's playerInside() with the last one's: a change to inside calls arrive(), a change to
 * outside calls release(), and each frame inside runs sweep(). sweep() also calls release()
 * whenever the plane is out of reach, so the effects end with distance as well as with leaving.
 */
#include "events/pd_trenches.hpp"

#include <algorithm>

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "frontend/api/frontend_services.hpp"
#include "player/api/player_object.hpp"
#include "player/api/player_services.hpp"
#include "player/screen_shake.hpp"
#include "world/room_templates.hpp"

namespace events {

void PDtrenches::start() {
    if (const content::GameModSounds* s = devices::activeSounds(world()); s && source)
        source->setClip(content::LoadFiles::GetClip(s->PocketDimensionSFX, "TrenchPlane"));
    if (source) {
        source->setLoop(true);
        source->play();
    }
}

// The check on player is part of the answer because sweep() uses the handle without testing it
// again.
bool PDtrenches::playerInside() const {
    const auto* hub = world().findObjectOfType<world::RoomTemplates>();
    return hub && hub->roomName == kDimension && player;
}

void PDtrenches::arrive() {
    if (engine::Camera* camera = engine::Camera::main(world())) {
        camera->farClipPlane = kFarClip;
        camera->backgroundColor = {0, 50.0f / 255.0f, 50.0f / 255.0f, 5.0f / 255.0f};
    }
    auto* settings = engine::findProvider<frontend::SettingsService>(world());
    if (settings && settings->getFog())
        if (auto* fog = world().findObjectOfType<engine::GlobalFogEffect>()) fog->setEnabled(false);
}

void PDtrenches::release() {
    if (auto* shake = world().findObjectOfType<player::ScreenShake>()) {
        shake->shakeWithOutTime = false;
        // A shake that is still running keeps its strength; only an idle one is set to zero.
        if (!shake->isRunning) shake->shakeAmount = 0;
    }
    if (auto* look = engine::findProvider<player::LookAtSomePointService>(world())) look->setToLook(nullptr);
    if (source) source->setVolume(0.3f);
}

void PDtrenches::update() {
    // Looked up again for as long as the handle is empty, so the player need not exist when this
    // component starts.
    if (!player) player = player::playerObject(world());
    const bool inside = playerInside();
    if (inside && !inside_) arrive();
    if (!inside && inside_) release();
    inside_ = inside;
    if (inside) sweep(world().time().deltaTime);
}

void PDtrenches::sweep(float dt) {
    if (!plane || !move) return;
    next -= dt;
    if (next <= 0) {
        // At 2 units per second the plane covers at most 90 units in the 45 s before it is put
        // back. Without a start object only the countdown begins again.
        if (spawn) plane->transform().setPosition(spawn->transform().position());
        next = kPutBackEvery;
    }
    engine::Transform& p = plane->transform();
    p.setPosition(engine::moveTowards(p.position(), move->transform().position(), speed * dt));
    const engine::Vec3 at = player->transform().position();
    engine::Vec3 target = move->transform().position();
    // Target and plane both take the player's z, so the player can't get away along that axis. The
    // distance below is measured after this and therefore depends on x and y alone.
    move->transform().setPosition({target.x, target.y, at.z});
    p.setPosition({p.position().x, p.position().y, at.z});

    const float d = engine::distance(p.position(), at);
    if (d <= kReach) {
        if (auto* shake = world().findObjectOfType<player::ScreenShake>()) {
            shake->shakeWithOutTime = true;
            shake->shakeAmount = kShake;
        }
        if (auto* look = engine::findProvider<player::LookAtSomePointService>(world())) look->setToLook(plane.get());
        // The wound grows as the plane nears: at 10 units it is (20 - 10) * 0.05 = 0.5 per second,
        // at 0 units 1 per second, and at exactly 20 nothing. Multiplying by dt keeps the rate
        // independent of the frame rate.
        if (auto* health = engine::findProvider<player::HealthService>(world()))
            health->setInjuries(health->getInjuries() + std::max((kReach - d) * dt * kWoundRate, 0.0f));
        if (source) source->setVolume(1);
    } else {
        release();
    }
}

EventScript PDtrenches::script() {
    // The host is active from the start, wherever the player is, which is why update() has to test
    // for the dimension itself.
    return {false, [](engine::GameObject& host, engine::GameObject&) {
                auto& t = host.addComponent<PDtrenches>();
                t.plane = partOf(host, "Plane");
                t.move = partOf(host, "PlaneTarget");
                t.spawn = partOf(host, "PlaneStart");
                t.source = sourceOf(host, "TrenchSound");
            }};
}

}  // namespace events
