// Whole facilities built from the real templates: rooms never overlap, the
// door markers of neighbouring rooms meet at every shared opening, and after
// the doors' duplicate check every opening between two rooms holds exactly
// one working door, while only an opening onto nothing holds an inert one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/builtin/builtin_fixture.hpp"
#include "builtin/rooms/room_template.hpp"
#include "content/lookup/builtin_content.hpp"
#include "content/lookup/resources_manager.hpp"
#include "devices/door_script.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/log.hpp"
#include "mapgen/doors/door_spawner.hpp"
#include "mapgen/cellgrid/map_generator.hpp"

namespace builtin {
namespace {

constexpr float kSameSpot = 0.5f;  // well inside the doors' 1-unit duplicate distance

struct Facility {
    engine::World world;
    mapgen::MapGenerator* generator = nullptr;
    mapgen::DoorSpawner* spawner = nullptr;

    Facility(const BuiltinSet& set, int seed) {
        content::BuiltinContent content;
        set.addTo(content);
        content.configure(world.createObject("Templates").addComponent<content::ResourcesManager>());
        generator = &world.createObject("Generator").addComponent<mapgen::MapGenerator>();
        generator->roomTemplate = set.roomHolder();
        generator->randomSeed = seed;
        spawner = &world.createObject("LoadingScreen").addComponent<mapgen::DoorSpawner>();
        spawner->Door1 = set.door1();
        spawner->Door2 = set.door2();
    }
};

// One place where rooms open, with what stands there.
struct Opening {
    engine::Vec3 at;
    std::vector<const mapgen::Rooms*> rooms;
    int markers = 0;
    int working = 0;
    int inert = 0;
};

Opening* openingAt(std::vector<Opening>& openings, engine::Vec3 at) {
    for (Opening& o : openings)
        if (engine::distance(o.at, at) <= kSameSpot) return &o;
    return nullptr;
}

// Every opening of every placed room, by the shape the record states, and the
// door markers found at them.
std::vector<Opening> openingsOf(const Facility& facility) {
    std::vector<Opening> openings;
    for (const auto& room : facility.generator->spawnedRooms) {
        if (!room) continue;
        for (const DoorPlace& place : doorPlaces(room->Shape)) {
            engine::Vec3 at = room->transform().transformPoint(place.at);
            Opening* o = openingAt(openings, at);
            if (!o) o = &openings.emplace_back(Opening{at});
            o->rooms.push_back(room.get());
        }
    }
    for (const char* tag : {"Door1Spawn", "Door2Spawn"})
        for (engine::GameObject* marker : facility.world.findGameObjectsWithTag(tag))
            if (Opening* o = openingAt(openings, marker->transform().position())) ++o->markers;
    return openings;
}

std::string where(const Opening& o) {
    std::string s = std::to_string(o.at.x) + ", " + std::to_string(o.at.z) + " of";
    for (const mapgen::Rooms* r : o.rooms) s += " " + r->roomName;
    return s;
}

// Only a checkpoint, which stands unturned on a zone-border cell, can face a
// cell that has no room: where a branch of the layout ends on the border row.
bool mayFaceNothing(const Opening& o) {
    return o.rooms.size() == 1 && o.rooms[0]->roomName.rfind("checkpoint", 0) == 0;
}

TEST(FacilityContent, RoomsNeverOverlapAndNeighboursShareTheirDoorMarkers) {
    const BuiltinSet& set = testing::templatesOnly();
    ASSERT_FALSE(set.rooms().empty());
    for (int seed = 1; seed <= 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::QuietStderr quiet;
        engine::LogCapture log;
        Facility facility(set, seed);
        ASSERT_TRUE(facility.generator->CreateMap());
        ASSERT_FALSE(log.contains("DetectedOverlap")) << "rooms overlap";
        for (const Opening& o : openingsOf(facility)) {
            ASSERT_LE(o.rooms.size(), 2u) << where(o);
            ASSERT_EQ(static_cast<std::size_t>(o.markers), o.rooms.size()) << "markers of " << where(o);
            if (o.rooms.size() == 1) {
                ASSERT_TRUE(mayFaceNothing(o)) << "an opening faces nothing: " << where(o);
            }
        }
    }
}

TEST(FacilityContent, EveryOpeningHasOneWorkingDoorAndOnlyOpeningsOntoNothingInertOnes) {
    const BuiltinSet& set = testing::templatesOnly();
    for (int seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::QuietStderr quiet;
        Facility facility(set, seed);
        ASSERT_TRUE(facility.generator->CreateMap());
        std::vector<Opening> openings = openingsOf(facility);
        facility.spawner->SpawnDoors();
        // Long frames: nothing here moves, only the doors' check waits its second.
        facility.world.runFor(1.1, 0.25f);

        for (engine::GameObject* object : facility.world.allObjects()) {
            const auto& source = object->sourceTemplate();
            if (source != set.door1() && source != set.door2()) continue;
            if (object->transform().parent()) continue;  // a keycard door, inside its room
            Opening* o = openingAt(openings, object->transform().position());
            ASSERT_TRUE(o) << "a door stands where no room opens";
            ++(object->getComponent<devices::DoorScript>() ? o->working : o->inert);
        }
        for (const Opening& o : openings) {
            if (o.rooms.size() == 2) {
                ASSERT_EQ(o.working, 1) << where(o);
                ASSERT_EQ(o.inert, 0) << where(o);
            } else {
                ASSERT_EQ(o.working, 0) << where(o);
                ASSERT_EQ(o.inert, 1) << where(o);
            }
        }
    }
}

}  // namespace
}  // namespace builtin
