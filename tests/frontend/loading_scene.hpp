#pragma once
// The generation scene as the game builds it, over a small stand-in content
// set: the generator's test rooms, a door, the player, and a floor and a player
// marker for the navigation build and the spawner.
#include <memory>
#include <string>
#include <vector>

#include "content/lookup/builtin_content.hpp"
#include "devices/door_script.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "frontend/scenes/scenes.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "mapgen/doors/door_spawner.hpp"
#include "mapgen/cellgrid/map_generator.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"
#include "mapgen/cellgrid/rooms.hpp"
#include "creatures/game_scene_parts.hpp"
#include "player/game_scene_parts.hpp"
#include "testkit/player/stand_in_player.hpp"

namespace frontendtest {

inline engine::TemplatePtr doorTemplate(std::string name) {
    return engine::makeTemplate(std::move(name), [](engine::GameObject& root) {
        root.addComponent<devices::DoorScript>();
        auto& leaf = root.createChild("Leaf");
        leaf.addComponent<engine::MeshRenderer>();
        leaf.addComponent<engine::MeshCollider>();
    });
}

// One plain room that may stand in any cell of a zone with that shape.
inline engine::TemplatePtr roomTemplate(int zone, int shape) {
    std::string tag = "room_z" + std::to_string(zone) + "_s" + std::to_string(shape);
    return engine::makeTemplate(tag, [tag, zone, shape](engine::GameObject& root) {
        root.setTag(tag);
        auto& record = root.addComponent<mapgen::Rooms>();
        record.roomName = tag;
        record.zone = {zone, 0, 0, 0};
        record.Shape = shape;
        record.Commonness = 50;
        root.createChild("Mesh").addComponent<engine::MeshRenderer>();
    });
}

// Provides the world's built-in content set: the stand-ins.
inline void useStandInContent(engine::World& world) {
    auto& content = world.provide<content::BuiltinContent>();
    for (int zone = mapgen::kLightZone; zone <= mapgen::kEntranceZone; ++zone)
        for (int shape = mapgen::ROOM1; shape <= mapgen::ROOM4; ++shape) content.addTemplate(roomTemplate(zone, shape));
    content.addTemplate(doorTemplate("DoorPrefab"));
    content.addTemplate(doorTemplate("Door2Prefab"));
    content.addTemplate(playertest::standInPlayer());
}

struct LoadingScene {
    engine::QuietStderr quiet;
    engine::World world;
    engine::Input* input = nullptr;

    LoadingScene() {
        input = &world.addSystem<engine::Input>();
        useStandInContent(world);
        player::addSceneParts(world.findOrProvide<frontend::SceneParts>());
        creatures::addSceneParts(world.findOrProvide<frontend::SceneParts>());
        frontend::registerScenes(world);
    }

    // The record as the menu leaves it: on a root that outlives the menu.
    frontend::MainMenuPreferences& record() {
        auto& root = world.createObject("MainMenu");
        world.keepOnLoad(root);
        return root.addComponent<frontend::MainMenuPreferences>();
    }

    // Loads the generation scene, then adds the floor and the player's marker.
    void load() {
        world.loadSceneNow("GRID_Generation");
        auto& floor = world.createObject("TestFloor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<engine::BoxCollider>().setSize({16, 1, 16});
        auto& marker = world.createObject("PlayerSpawn");
        marker.setTag("playerspawn");
        marker.transform().setPosition({1, 1, 2});
        marker.transform().setEulerAngles({0, 90, 0});
    }

    frontend::ZEVLoading& screen() const { return *world.findObjectOfType<frontend::ZEVLoading>(true); }
    std::string status() const { return text(frontend::ZEVLoading::kStatus); }
    std::string text(frontend::ZEVLoading::Widget w) const {
        return screen().ZEVObjects[static_cast<std::size_t>(w)]->getComponent<engine::ui::Text>()->text;
    }
    bool errorShown() const { return screen().errorPanel && screen().errorPanel->activeInHierarchy(); }

    // Steps until `seconds` have passed, keeping each new status text in order.
    std::vector<std::string> statusesFor(double seconds) {
        std::vector<std::string> seen;
        const auto frames = static_cast<long long>(seconds / engine::World::kHeadlessStep + 0.5);
        for (long long i = 0; i < frames; ++i) {
            world.step(engine::World::kHeadlessStep);
            if (!screen().gameObject().activeInHierarchy()) break;
            const std::string now = status();
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
        return seen;
    }
};

}  // namespace frontendtest
