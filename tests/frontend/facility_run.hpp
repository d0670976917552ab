#pragma once
// The game from its first scene over the built-in content: start-up, the menu,
// a new game, the loading screen and play, driven through the same input a
// player gives. Shared by the tests and the benchmarks, so it reports instead
// of asserting.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/setup/game_setup.hpp"
#include "content/lookup/builtin_content.hpp"
#include "creatures/api/creature_services.hpp"
#include "creatures/zev173_ai.hpp"
#include "devices/door_script.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_services.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "frontend/menu/game_start.hpp"
#include "frontend/scenes/scenes.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "mapgen/cellgrid/map_generator.hpp"
#include "mapgen/cellgrid/rooms.hpp"
#include "player/first_person_controller.hpp"
#include "player/game_scene_parts.hpp"
#include "player/health.hpp"
#include "player/player_object.hpp"
#include "world/culling/enable_disable.hpp"

namespace frontendtest {

struct FacilityRun {
    engine::QuietStderr quiet;
    engine::World world;
    engine::Input* input = nullptr;
    std::string contentError;  // empty when the built-in content was read

    explicit FacilityRun(bool withAssets = false) {
        input = &world.addSystem<engine::Input>();
        // As the app: the visibility pass decides what the cameras see.
        engine::addRenderServices(world);
        if (!app::useBuiltinContent(world, withAssets, &contentError) && contentError.empty()) contentError = "unreadable";
        app::setUpGame(world);
    }

    frontend::ZEVLoading* screen() const { return world.findObjectOfType<frontend::ZEVLoading>(true); }
    std::string status() const {
        return screen()->ZEVObjects[frontend::ZEVLoading::kStatus]->getComponent<engine::ui::Text>()->text;
    }

    // From the first scene to the main menu.
    void startUp() {
        world.loadSceneNow(frontend::kStartScene);
        for (int i = 0; i < 500 && world.sceneName() != "MainMenu"; ++i) world.step(engine::World::kHeadlessStep);
        world.step(engine::World::kHeadlessStep);
    }

    // Types the save name and seed into the menu and starts; steps until the
    // generation scene is there.
    bool startNewGame(const std::string& name, const std::string& seed) {
        auto* menu = world.findObjectOfType<frontend::GameStart>();
        if (!menu) return false;
        menu->Name->setText(name);
        menu->mapSeed->setText(seed);
        menu->New();
        // A name an old save has: the player agrees to reuse it.
        if (menu->ConfirmWindow && menu->ConfirmWindow->activeSelf()) menu->Confirm();
        for (int i = 0; i < 100 && world.sceneName() != "GRID_Generation"; ++i) world.step(engine::World::kHeadlessStep);
        return world.sceneName() == "GRID_Generation";
    }

    // Steps until the loading screen waits for the tap (or has failed), keeping
    // each new status text in order, the first one included.
    std::vector<std::string> waitForTap() {
        std::vector<std::string> seen;
        for (int i = 0; i < 1000 && screen(); ++i) {
            const std::string now = status();
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            if (screen()->WaitForPlayer || screen()->failed()) break;
            world.step(engine::World::kHeadlessStep);
        }
        return seen;
    }

    std::vector<std::string> newGame(const std::string& name, const std::string& seed) {
        if (!startNewGame(name, seed)) return {};
        return waitForTap();
    }

    void tap() {
        input->beginTouch(1, {640, 360});
        world.step(engine::World::kHeadlessStep);
        input->endTouch(1, {640, 360});
        world.step(engine::World::kHeadlessStep);
    }

    // The same with the mouse, as on a computer without a touch screen.
    void click() {
        input->moveMouseTo({640, 360});
        input->pressMouseButton(0);
        world.step(engine::World::kHeadlessStep);
        input->releaseMouseButton(0);
        world.step(engine::World::kHeadlessStep);
    }

    engine::GameObject* player() const { return world.findWithTag("Player"); }

    // The nearest door straight ahead of the player (the one at the end of the start corridor), or none.
    devices::DoorScript* doorAhead() const {
        const engine::GameObject* p = player();
        if (!p) return nullptr;
        const engine::Vec3 at = p->transform().position();
        const engine::Vec3 ahead = p->transform().forward();
        devices::DoorScript* best = nullptr;
        float bestDistance = 1e9f;
        for (devices::DoorScript* door : world.findObjectsOfType<devices::DoorScript>()) {
            engine::Vec3 to = door->transform().position() - at;
            to.y = 0;
            const float d = to.magnitude();
            if (d < 1.0f || engine::dot(to / d, ahead) < 0.9f || d >= bestDistance) continue;
            best = door;
            bestDistance = d;
        }
        return best;
    }

    // Puts the player at a place facing a point, as a walk there would, and lets the culling catch up.
    void standFacing(engine::Vec3 at, engine::Vec3 lookAt) {
        engine::GameObject* p = player();
        p->transform().setPosition(at);
        engine::Vec3 towards = lookAt - at;
        towards.y = 0;
        const engine::Quat facing = engine::Quat::lookRotation(towards.normalized(), engine::Vec3::up());
        p->transform().setRotation(facing);
        // The mouse look turns the body to where it was aiming: aim it here too.
        if (auto* controller = p->getComponent<player::FirstPersonController>()) controller->m_MouseLook.m_CharacterTargetRot = facing;
        if (auto* culling = p->getComponent<world::Enable_Disable>()) culling->Check();
        world.runFrames(2);
    }

    // What a player who gives no input meets: the game plays on for `seconds`,
    // in frames of `frameSeconds`, or until the player dies.
    struct StandingStill {
        bool died = false;
        std::string deathMSG;
        int watchedFrames = 0;  // frames that began with a camera drawing the statue's body
        float slideWhileWatched = 0;  // the furthest it went in one of them
    };
    StandingStill standStill(double seconds, float frameSeconds = engine::World::kHeadlessStep) {
        StandingStill out;
        auto* health = world.findObjectOfType<player::Health>();
        auto* statue = world.findObjectOfType<creatures::ZEV173AI>();
        const int frames = static_cast<int>(seconds / frameSeconds);
        for (int i = 0; i < frames && !(health && health->dead()); ++i) {
            const engine::Renderer* body = statue ? statue->body() : nullptr;
            const bool watched = body && body->isVisible();
            const engine::Vec3 before = statue ? statue->transform().position() : engine::Vec3{};
            world.step(frameSeconds);
            if (!watched) continue;
            ++out.watchedFrames;
            out.slideWhileWatched = std::max(out.slideWhileWatched, engine::distance(statue->transform().position(), before));
        }
        if (health && health->dead()) out = {true, health->deathMSG, out.watchedFrames, out.slideWhileWatched};
        return out;
    }

    // For runs about other things than the statue: it waits in the start
    // corridor and would otherwise hunt the player they walk.
    void holdTheStatue() const {
        for (creatures::ZEV173AIService* statue : world.findObjectsOfType<creatures::ZEV173AIService>(true))
            statue->setCanMove(false);
    }
};

// A click at the middle of the named button, as a player gives it, and the frame that answers it;
// whether the button was there to click.
inline bool clickButton(engine::World& world, engine::ui::UiSystem& ui, const char* objectName) {
    engine::GameObject* o = world.find(objectName);
    auto* rect = o ? o->getComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return false;
    const engine::ui::Rect r = rect->screenRect();
    ui.click({r.x + r.width / 2, r.y + r.height / 2});
    world.step(engine::World::kHeadlessStep);
    return true;
}

// Where each room stands and how it is turned, and where each door stands.
inline std::vector<std::string> layout(const engine::World& world) {
    std::vector<std::string> out;
    auto* generator = world.findObjectOfType<mapgen::MapGenerator>(true);
    for (const auto& room : generator->spawnedRooms) {
        const engine::Vec3 at = room->transform().position();
        out.push_back(room->tag() + " " + std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.z)) + " " +
                      std::to_string(room->angle));
    }
    for (devices::DoorScript* door : world.findObjectsOfType<devices::DoorScript>()) {
        const engine::Vec3 at = door->transform().position();
        out.push_back("door " + std::to_string(std::lround(at.x * 10)) + "," + std::to_string(std::lround(at.z * 10)) +
                      (door->opened ? " open" : " shut"));
    }
    return out;
}

}  // namespace frontendtest
