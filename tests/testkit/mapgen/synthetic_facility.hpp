#pragma once
// A small stand-in for the built-in room templates: every named room and, for
// every zone and shape, two unnamed rooms that may repeat. Each room has a mesh
// object carrying its entry trigger and a box collider a little smaller than its
// cell, and a door marker at every opening, so that adjacent rooms' markers meet.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/lookup/resources_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"
#include "mapgen/cellgrid/map_generator.hpp"
#include "mapgen/cellgrid/placement_walk.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"
#include "world/triggers/ambience_room.hpp"

namespace mapgen::synthetic {

struct RoomDesc {
    std::string tag;
    int shape = ROOM1;
    std::array<int, 4> zone{};
    int commonness = 0;
    bool spawnOnce = false;
    float halfSize = 9.5f;  // half the box's width; the cell is 20.5 across
    float boxOffset = 0;    // the box's centre along the room's unturned up side
    bool box = true;
    bool disableOverlapCheck = false;
    std::string markerTag = "Door1Spawn";
    bool large = false;
};

inline engine::TemplatePtr roomTemplateOf(const RoomDesc& desc) {
    const engine::FieldValues record{{"roomName", desc.tag}, {"zone", std::vector<int>(desc.zone.begin(), desc.zone.end())},
                                     {"Shape", desc.shape}, {"Commonness", desc.commonness},
                                     {"spawnOnce", desc.spawnOnce}, {"Large", desc.large},
                                     {"DisableOverlapCheck", desc.disableOverlapCheck}};
    return engine::makeTemplate(desc.tag, [desc, record](engine::GameObject& root) {
        root.setTag(desc.tag);
        // The benchmarks share this fixture, so a wrong name stops the run instead of failing an assertion.
        if (std::string error; !engine::writeFields(root.addComponent<Rooms>(), record, &error)) throw std::logic_error(error);
        engine::GameObject& mesh = root.createChild("Mesh");
        mesh.addComponent<engine::MeshRenderer>();
        mesh.addComponent<world::AmbienceRoom>().roomName = desc.tag;
        if (desc.box) {
            auto& box = mesh.addComponent<engine::BoxCollider>();
            box.setCenter({0, 2, desc.boxOffset});
            box.setSize({2 * desc.halfSize, 4, 2 * desc.halfSize});
        }
        const unsigned sides = unturnedOpenings(desc.shape);
        const float edge = kCellSize / 2;
        for (auto [side, offset] : {std::pair{kLeft, engine::Vec3{-edge, 0, 0}}, {kRight, {edge, 0, 0}},
                                    {kUp, {0, 0, edge}}, {kDown, {0, 0, -edge}}}) {
            if (!(sides & side)) continue;
            engine::GameObject& marker = root.createChild(desc.markerTag);
            marker.setTag(desc.markerTag);
            marker.transform().setLocalPosition(offset);
        }
    });
}

// The named rooms with the shape and zone their queues give them.
inline std::vector<RoomDesc> namedRooms() {
    std::vector<RoomDesc> rooms;
    auto add = [&](std::initializer_list<const char*> tags, int shape, int zone) {
        for (const char* tag : tags) rooms.push_back({tag, shape, {zone, 0, 0, 0}, 0, true});
    };
    add({"start", "roompj", "914", "room1archive", "room205"}, ROOM1, kLightZone);
    add({"lockroom", "room1162"}, ROOM2C, kLightZone);
    add({"room2closets", "room2testroom2", "room2zevs", "room2storage", "room2gw_b", "room2sl", "room012", "room2zevs2",
         "room1123", "room2elevator"},
        ROOM2, kLightZone);
    add({"room3storage"}, ROOM3, kLightZone);
    add({"room4info"}, ROOM4, kLightZone);
    add({"room079", "room106", "008", "room035", "coffin"}, ROOM1, kHeavyZone);
    add({"room2nuke", "room2tunnel", "room049", "room2shaft", "testroom", "room2servers"}, ROOM2, kHeavyZone);
    add({"room513", "room966"}, ROOM3, kHeavyZone);
    add({"room2cpit"}, ROOM2C, kHeavyZone);
    add({"room4tunnels"}, ROOM4, kHeavyZone);
    add({"exit1", "gateaentrance", "room1lifts"}, ROOM1, kEntranceZone);
    add({"room2poffices", "room2cafeteria", "room2sroom", "room2servers2", "room2offices", "room2offices4", "room860",
         "medibay", "room2poffices2", "room2offices2"},
        ROOM2, kEntranceZone);
    add({"room2ccont", "lockroom2"}, ROOM2C, kEntranceZone);
    add({"room3servers", "room3servers2", "room3offices"}, ROOM3, kEntranceZone);
    add({"room4z3"}, ROOM4, kEntranceZone);
    add({"checkpoint1"}, ROOM2, kLightZone);
    add({"checkpoint2"}, ROOM2, kEntranceZone);
    return rooms;
}

// Two unnamed rooms per zone and shape, weights 30 and 70.
inline std::vector<RoomDesc> fillerRooms() {
    std::vector<RoomDesc> rooms;
    for (int zone = 1; zone <= 3; ++zone)
        for (int shape = ROOM1; shape <= ROOM4; ++shape)
            for (int variant = 0; variant < 2; ++variant)
                rooms.push_back({"filler_z" + std::to_string(zone) + "_s" + std::to_string(shape) + (variant ? "b" : "a"),
                                 shape, {zone, 0, 0, 0}, variant ? 70 : 30, false});
    return rooms;
}

inline std::vector<RoomDesc> fullCatalogue() {
    auto rooms = namedRooms();
    for (auto& r : fillerRooms()) rooms.push_back(r);
    return rooms;
}

// A scene with the generator and a catalogue of the given rooms.
struct SyntheticFacility {
    engine::World world;
    MapGenerator* generator = nullptr;
    content::ResourcesManager* catalogue = nullptr;

    explicit SyntheticFacility(const std::vector<RoomDesc>& rooms = fullCatalogue()) {
        catalogue = &world.createObject("Catalogue").addComponent<content::ResourcesManager>();
        for (const RoomDesc& desc : rooms) catalogue->Objects.push_back(roomTemplateOf(desc));
        generator = &world.createObject("Generator").addComponent<MapGenerator>();
        generator->roomTemplate = engine::makeTemplate("roomTemplate", [](engine::GameObject& root) { root.addComponent<Rooms>(); });
    }

    bool generate(int seed) {
        generator->randomSeed = seed;
        return generator->CreateMap();
    }

    // Removes the last facility first, so that many seeds can share one scene.
    bool regenerate(int seed) {
        for (engine::Transform* holder : generator->transform().children()) world.destroy(holder->gameObject());
        // A frame of no time: the old rooms go at its end, and no physics step runs.
        world.step(0);
        return generate(seed);
    }

    std::vector<Rooms*> rooms() const {
        std::vector<Rooms*> out;
        for (const auto& r : generator->spawnedRooms)
            if (r) out.push_back(r.get());
        return out;
    }
};

}  // namespace mapgen::synthetic
