#pragma once
// A small grid-walk scene: the hub tagged "Rooms" with one room per zone and
// shape, spawn and checkpoint rooms, the zones' scene objects, and helpers that
// add generators or single cells and read back what they placed.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "mapgen/gridwalk/grid_walk_pick.hpp"
#include "mapgen/gridwalk/grid_walk_shapes.hpp"
#include "mapgen/gridwalk/level_generation.hpp"
#include "mapgen/gridwalk/map_sprite_selector.hpp"
#include "world/room_templates.hpp"

namespace mapgen::gridwalktest {

inline const char* shapeName(int shape) {
    static const char* const kNames[] = {"none", "deadend", "straight", "threeway", "fourway", "corner"};
    return shape >= 1 && shape <= 5 ? kNames[shape] : "none";
}

// The room the scene lists for a zone and shape, e.g. "z1-corner".
inline std::string roomName(int zone, int shape) { return "z" + std::to_string(zone) + "-" + shapeName(shape); }

inline engine::TemplatePtr roomTemplate(const std::string& name, bool active = true) {
    return engine::makeTemplate(name, [active](engine::GameObject& root) { root.setActive(active); });
}

// A cell template, inactive like a template kept out of sight in a scene.
inline engine::TemplatePtr cellTemplate(bool needspawn, int checkZone) {
    return engine::makeTemplate("RoomWhite", [needspawn, checkZone](engine::GameObject& root) {
        auto& cell = root.addComponent<MapSpriteSelector>();
        cell.needspawn = needspawn;
        cell.checkZone = checkZone;
        root.setActive(false);
    });
}

// What a placed room's name says of its template.
inline std::string templateNameOf(const engine::GameObject& copy) {
    const std::string& name = copy.name();
    const std::string suffix = "(Clone)";
    return name.ends_with(suffix) ? name.substr(0, name.size() - suffix.size()) : name;
}

struct GridWalkScene {
    engine::World world;
    world::RoomTemplates* hub = nullptr;
    GridWalkRooms* rooms = nullptr;  // beside the hub

    explicit GridWalkScene(int seed = 1234567) {
        engine::GameObject& hubObject = world.createObject("Hub");
        hubObject.setTag("Rooms");
        hub = &hubObject.addComponent<world::RoomTemplates>();
        hub->GeneratorSeed = seed;
        rooms = &hubObject.addComponent<GridWalkRooms>();
        rooms->spawn = roomTemplate("spawn");
        for (int entry = 0; entry < 4; ++entry) rooms->checkpoints.push_back(roomTemplate("checkpoint" + std::to_string(entry)));
        for (int zone = 1; zone <= 3; ++zone)
            for (int shape = 1; shape <= 5; ++shape)
                roomPrefabList(*rooms, zone, shape)->push_back({roomTemplate(roomName(zone, shape)), 1, false});
        for (const char* tag : {"RoomsLCZ", "RoomsHCZ", "RoomsEZ"}) world.createObject(tag).setTag(tag);
    }

    LevelGeneration& addGenerator(int zone, engine::TemplatePtr cell) {
        engine::GameObject& object = world.createObject("Generator" + std::to_string(zone));
        auto& generator = object.addComponent<LevelGeneration>();
        generator.zone = zone;
        generator.roomWhiteObj = std::move(cell);
        return generator;
    }

    // A lone cell, as a generator would make it, at the origin.
    MapSpriteSelector& addCell(bool up, bool down, bool left, bool right, int zone = 1, bool needspawn = false,
                               int checkZone = -1) {
        auto& cell = world.createObject("Cell").addComponent<MapSpriteSelector>();
        cell.up = up;
        cell.down = down;
        cell.left = left;
        cell.right = right;
        cell.zone = zone;
        cell.needspawn = needspawn;
        cell.checkZone = checkZone;
        return cell;
    }
    // A dead end open to the right.
    MapSpriteSelector& addDeadEnd(bool needspawn, int checkZone) {
        return addCell(false, false, false, true, 1, needspawn, checkZone);
    }
};

// The cell objects under a generator's object, in the order they were made.
inline std::vector<MapSpriteSelector*> cellsOf(engine::GameObject& generatorObject) {
    std::vector<MapSpriteSelector*> cells;
    for (engine::Transform* child : generatorObject.transform().children())
        cells.push_back(child->gameObject().getComponent<MapSpriteSelector>());
    return cells;
}

// The room placed on a cell, or none.
inline engine::GameObject* roomOn(const MapSpriteSelector& cell) {
    const engine::Transform& t = cell.transform();
    return t.childCount() == 0 ? nullptr : &t.child(0)->gameObject();
}
inline std::string roomNameOn(const MapSpriteSelector& cell) {
    engine::GameObject* room = roomOn(cell);
    return room ? templateNameOf(*room) : "";
}

// A cell's grid position from its world position in the unturned layout.
inline GridPoint gridPointOf(const MapSpriteSelector& cell) {
    const engine::Vec3 p = cell.transform().position();
    return {static_cast<int>(std::lround(p.x / LevelGeneration::kCellPitch)),
            static_cast<int>(std::lround(p.y / LevelGeneration::kCellPitch))};
}

}  // namespace mapgen::gridwalktest
