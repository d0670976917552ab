#pragma once
// A floor, the player built as the game builds it, and the input that drives it.
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widgets.hpp"
#include "player/first_person_controller.hpp"
#include "player/play_overlay.hpp"
#include "testkit/player/stand_in_player.hpp"

namespace playertest {

// An angle in degrees as -180..180.
inline float signedDegrees(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}

// The play screen's canvas with the player's meters and covers, as the game's scene has them.
inline player::PlayOverlay addOverlay(engine::World& w) {
    engine::ui::createCanvas(w, "PlayHud");
    return player::addPlayOverlay(w);
}

// Steps until the world's game time reaches `seconds`.
inline void stepTo(engine::World& w, double seconds) {
    while (w.time().time + 1e-6 < seconds) w.step(engine::World::kHeadlessStep);
}

struct PlayerScene {
    engine::QuietStderr quiet;
    engine::World world;
    engine::Input* input = nullptr;
    engine::GameObject* player = nullptr;

    // `before` adds what the player finds when it starts.
    explicit PlayerScene(engine::Vec3 at = {0, 1.0f, 0}, float yaw = 0, const std::function<void(engine::World&)>& before = {}) {
        input = &world.addSystem<engine::Input>();
        box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        if (before) before(world);
        player = &world.instantiate(standInPlayer(), at,
                                    engine::Quat::euler(0, yaw, 0));
        world.runFrames(20);  // start up and come to rest on the floor
    }

    engine::GameObject& box(const char* name, engine::Vec3 at, engine::Vec3 size) {
        auto& o = world.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>().setSize(size);
        return o;
    }

    template <class T>
    T& part() const {
        T* found = player->getComponentInChildren<T>(true);
        if (!found) throw std::runtime_error("the player has no such part");
        return *found;
    }
    player::FirstPersonController& controller() const { return *player->getComponent<player::FirstPersonController>(); }
    engine::CharacterController& body() const { return *player->getComponent<engine::CharacterController>(); }
    engine::Transform& camera() const { return player->getComponentInChildren<engine::Camera>()->transform(); }
    engine::Vec3 position() const { return player->transform().position(); }
    float yaw() const { return signedDegrees(player->transform().eulerAngles().y); }
    float pitch() const { return signedDegrees(camera().localEulerAngles().x); }
};

}  // namespace playertest
