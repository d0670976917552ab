// The room templates as the generator, the spawners and a walking player meet
// them: records and tags, entry triggers, the box that decides overlaps, the
// openings of each shape, the markers and the floors underfoot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "testkit/builtin/builtin_fixture.hpp"
#include "builtin/rooms/room_template.hpp"
#include "customrooms/level_object.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/renderers.hpp"
#include "mapgen/cellgrid/placement_walk.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"
#include "mapgen/cellgrid/rooms.hpp"
#include "world/triggers/ambience_room.hpp"

namespace builtin {
namespace {

using namespace mapgen;

// The shape is one of the ROOM constants. The zone counts from 1, as in the first entry of the
// room record's zone list.
struct NamedRoom {
    const char* name;
    int shape;
    int zone;
};

// Every room the generator asks for by name, with the shape and zone its queue gives it.
constexpr NamedRoom kNamedRooms[] = {
    {"start", ROOM1, 1},
    {"roompj", ROOM1, 1},
    {"914", ROOM1, 1},
    {"room1archive", ROOM1, 1},
    {"room205", ROOM1, 1},
    {"lockroom", ROOM2C, 1},
    {"room2closets", ROOM2, 1},
    {"room2testroom2", ROOM2, 1},
    {"room2zevs", ROOM2, 1},
    {"room2storage", ROOM2, 1},
    {"room2gw_b", ROOM2, 1},
    {"room2sl", ROOM2, 1},
    {"room012", ROOM2, 1},
    {"room2zevs2", ROOM2, 1},
    {"room1123", ROOM2, 1},
    {"room2elevator", ROOM2, 1},
    {"room3storage", ROOM3, 1},
    {"room1162", ROOM2C, 1},
    {"room4info", ROOM4, 1},
    {"room079", ROOM1, 2},
    {"room106", ROOM1, 2},
    {"008", ROOM1, 2},
    {"room035", ROOM1, 2},
    {"coffin", ROOM1, 2},
    {"room2nuke", ROOM2, 2},
    {"room2tunnel", ROOM2, 2},
    {"room049", ROOM2, 2},
    {"room2shaft", ROOM2, 2},
    {"testroom", ROOM2, 2},
    {"room2servers", ROOM2, 2},
    {"room513", ROOM3, 2},
    {"room966", ROOM3, 2},
    {"room2cpit", ROOM2C, 2},
    {"room4tunnels", ROOM4, 2},
    {"exit1", ROOM1, 3},
    {"gateaentrance", ROOM1, 3},
    {"room1lifts", ROOM1, 3},
    {"room2poffices", ROOM2, 3},
    {"room2cafeteria", ROOM2, 3},
    {"room2sroom", ROOM2, 3},
    {"room2servers2", ROOM2, 3},
    {"room2offices", ROOM2, 3},
    {"room2offices4", ROOM2, 3},
    {"room860", ROOM2, 3},
    {"medibay", ROOM2, 3},
    {"room2poffices2", ROOM2, 3},
    {"room2offices2", ROOM2, 3},
    {"room2ccont", ROOM2C, 3},
    {"lockroom2", ROOM2C, 3},
    {"room3servers", ROOM3, 3},
    {"room3servers2", ROOM3, 3},
    {"room3offices", ROOM3, 3},
    {"room4z3", ROOM4, 3},
    {"checkpoint1", ROOM2, 1},
    {"checkpoint2", ROOM2, 3},
};

// The test framework builds a new fixture for each test, so each starts with an empty world, while
// the templates come from the shared built-in set. Tests that visit many rooms place them all at
// the origin and so have to remove one before placing the next.
class RoomTemplates : public ::testing::Test {
protected:
    // The result is null when no template has the name, so a test should assert on it before use.
    engine::TemplatePtr find(const std::string& name) const {
        for (const auto& t : testing::templatesOnly().rooms())
            if (t->name == name) return t;
        return nullptr;
    }
    // One copy at the origin, unturned, with the physics brought up to date.
    engine::GameObject& place(const engine::TemplatePtr& t) {
        engine::GameObject& room = world.instantiate(t, {}, engine::Quat::identity());
        // Tests cast rays straight after placing a room, with no frame in between. The sync makes
        // the physics see the colliders where the room now stands.
        engine::physics(world).syncTransforms();
        return room;
    }
    // The direction is passed on as given, and callers use unit vectors, so the length is in world
    // units. An empty result means nothing was hit within that length.
    std::optional<engine::RaycastHit> ray(engine::Vec3 from, engine::Vec3 direction, float length) {
        return engine::physics(world).raycast({from, direction}, length);
    }
    // A room of no zone, which the generator never places: it stands apart, with no openings.
    bool offTheGrid(const engine::TemplatePtr& t) {
        const Rooms* r = world.prototypeOf(t).getComponent<Rooms>();
        // An empty zone list also counts as off the grid, because all_of is true for an empty
        // range. A room with even one zone other than 0 is on it.
        return std::all_of(r->zone.begin(), r->zone.end(), [](int zone) { return zone == 0; });
    }

    engine::World world;
};

TEST_F(RoomTemplates, EveryNamedRoomHasATemplateOfItsShapeTaggedWithItsName) {
    for (const NamedRoom& named : kNamedRooms) {
        SCOPED_TRACE(named.name);
        engine::TemplatePtr t = find(named.name);
        ASSERT_TRUE(t);
        // The checks read the template's prototype, so no copy of the room has to be placed or
        // removed.
        engine::GameObject& proto = world.prototypeOf(t);
        EXPECT_EQ(proto.tag(), named.name);
        const Rooms* record = proto.getComponent<Rooms>();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->roomName, named.name);
        EXPECT_EQ(record->Shape, named.shape);
        // Only the first zone is compared; further entries in the list are left open.
        EXPECT_EQ(record->zone[0], named.zone);
        EXPECT_TRUE(record->spawnOnce) << "a named room must come only when asked for";
        const auto* identity = proto.getComponent<customrooms::LevelObject>();
        ASSERT_TRUE(identity);
        EXPECT_TRUE(identity->room);
        // Passing true lets the search find the trigger even on an inactive object.
        auto* entry = proto.getComponentInChildren<world::AmbienceRoom>(true);
        ASSERT_TRUE(entry);
        // The trigger counts zones from 0 and the record from 1, so a room of zone 3 has an entry
        // trigger with zone 2.
        EXPECT_EQ(entry->zone, named.zone - 1);
        const std::string name = named.name;
        // Two rooms go by another name in their trigger: gateaentrance becomes gateAentrance with
        // a capital A, and 008 becomes room008. The others keep the template's name unchanged.
        EXPECT_EQ(entry->roomName, name == "gateaentrance" ? "gateAentrance" : name == "008" ? "room008" : name);
        // The entry trigger marks the main mesh object, which carries the overlap box.
        EXPECT_TRUE(entry->gameObject().getComponent<engine::MeshRenderer>());
        EXPECT_TRUE(entry->gameObject().getComponent<engine::BoxCollider>());
    }
}

TEST_F(RoomTemplates, EveryZoneAndShapeHasARoomThatRepeats) {
    // Each pair of zone and shape needs a room of its own kind to fall back on. The inner loop
    // steps through the shapes as numbers, so it relies on the ROOM constants being consecutive,
    // from ROOM1 to ROOM4.
    for (int zone = 1; zone <= 3; ++zone)
        for (int shape = ROOM1; shape <= ROOM4; ++shape) {
            bool found = false;
            for (const auto& t : testing::templatesOnly().rooms()) {
                const Rooms* r = world.prototypeOf(t).getComponent<Rooms>();
                // A room may list several zones and then counts for each of them.
                bool inZone = std::find(r->zone.begin(), r->zone.end(), zone) != r->zone.end();
                // Rooms that come only once do not count, nor do those with a commonness of 0:
                // what is wanted is a room that can be drawn again and again.
                if (inZone && r->Shape == shape && !r->spawnOnce && r->Commonness > 0) found = true;
            }
            EXPECT_TRUE(found) << "zone " << zone << " shape " << shape;
        }
}

TEST_F(RoomTemplates, EveryRoomStaysInsideItsCellAndOpensExactlyWhereItsShapeDoes) {
    // A side is one bit of the openings mask together with the direction that leads out of the
    // cell there.
    struct Side {
        unsigned bit;
        engine::Vec3 outward;
    };
    // The bits follow the map seen from above: up is forward, along +z, and right is +x. They hold
    // as they are because the room is placed unturned.
    const Side sides[] = {{kLeft, engine::Vec3::left()},
                          {kRight, engine::Vec3::right()},
                          {kUp, engine::Vec3::forward()},
                          {kDown, engine::Vec3::back()}};
    for (const auto& t : testing::templatesOnly().rooms()) {
        SCOPED_TRACE(t->name);
        // Rooms off the grid have no openings to match their shape, so the comparison below would
        // fail for them.
        if (offTheGrid(t)) continue;
        engine::GameObject& room = place(t);
        const Rooms* record = room.getComponent<Rooms>();
        const auto* entry = room.getComponentInChildren<world::AmbienceRoom>();
        ASSERT_TRUE(entry);
        const auto* box = entry->gameObject().getComponent<engine::BoxCollider>();
        ASSERT_TRUE(box && box->isTrigger());
        // The bounds are in world space. With the room at the origin they can be compared directly
        // with half the cell size on each side.
        engine::Bounds b = box->bounds();
        // Boxes that only touch count as overlapping, so every box keeps clear of the cell's edge.
        for (float limit : {b.max().x, -b.min().x, b.max().z, -b.min().z}) EXPECT_LT(limit, kCellSize / 2);
        EXPECT_GT(b.size().y, 2.0f);

        const unsigned openings = unturnedOpenings(record->Shape);
        for (const Side& side : sides) {
            const bool open = (openings & side.bit) != 0;
            // The ray starts half a unit outside the cell's edge and 1.2 units above the floor,
            // then runs inward. For a closed side its length is half the cell plus 0.4, so it ends
            // 0.1 short of the centre and cannot hit anything on the far side.
            const engine::Vec3 outside = side.outward * (kCellSize / 2 + 0.5f) + engine::Vec3{0, 1.2f, 0};
            // Walking in through an opening, the first 3 units are clear; a closed
            // side stops the walk before the middle of the cell.
            auto hit = ray(outside, -side.outward, open ? 3.5f : kCellSize / 2 + 0.4f);
            // One comparison covers both mistakes: an open side with something in the way, and a
            // closed side that lets the ray through.
            EXPECT_EQ(!hit, open) << "side " << side.bit << (hit ? " hits " + hit->gameObject->name() : "");
        }
        // The next room goes to the same spot. This one has to be gone by then, or the rays could
        // hit its walls; the frame gives the removal time to take effect.
        world.destroy(room);
        world.runFrames(1);
    }
}

TEST_F(RoomTemplates, DoorMarkersStandInTheMiddleOfEveryOpeningOnTheFloor) {
    for (const auto& t : testing::templatesOnly().rooms()) {
        SCOPED_TRACE(t->name);
        if (offTheGrid(t)) continue;
        engine::GameObject& proto = world.prototypeOf(t);
        const Rooms* record = proto.getComponent<Rooms>();
        std::vector<engine::Vec3> found;
        // Only direct children of the room are looked at, so their local positions are already in
        // the room's space and can be compared with the door places as they are.
        for (engine::Transform* child : proto.transform().children()) {
            const std::string& tag = child->gameObject().tag();
            if (tag == "Door1Spawn" || tag == "Door2Spawn") found.push_back(child->localPosition());
        }
        std::vector<DoorPlace> expected = doorPlaces(record->Shape);
        // Equal numbers alone would let a misplaced marker through, and finding each place alone
        // would let an extra one through. The two checks together rule out both.
        ASSERT_EQ(found.size(), expected.size());
        for (const DoorPlace& place : expected) {
            bool there = std::any_of(found.begin(), found.end(),
                                     [&](engine::Vec3 p) { return engine::distance(p, place.at) < 1e-4f; });
            EXPECT_TRUE(there) << place.at.x << ", " << place.at.z;
            // The middle of a side has one coordinate at half the cell size and the other at zero,
            // so the two absolute values add up to half the cell size.
            EXPECT_NEAR(std::fabs(place.at.x) + std::fabs(place.at.z), kCellSize / 2, 1e-4f);
            EXPECT_EQ(place.at.y, 0.0f);
        }
    }
}

TEST_F(RoomTemplates, SpawnMarkersStandOnTheFloorOfTheRoomsTheLevelStartUses) {
    struct Marker {
        const char* room;
        const char* name;
        const char* tag;
    };
    const Marker markers[] = {
        {"start", "playerspawn", "playerspawn"},   {"start", "zev173spawn", "zev173spawn"},
        {"room106", "zev106spawn", "zev106spawn"}, {"room2closets", "ZEV066Spawn", ""},
        {"gateaentrance", "MTF_START", ""},
    };
    for (const Marker& m : markers) {
        SCOPED_TRACE(std::string(m.room) + " " + m.name);
        engine::GameObject& room = place(find(m.room));
        // The marker is searched for by name in the whole world, which works because only the room
        // under test is standing in it.
        engine::GameObject* marker = world.find(m.name);
        ASSERT_TRUE(marker);
        if (*m.tag) {
            EXPECT_EQ(marker->tag(), m.tag);
        }
        // The ray starts half a unit above the marker, so a marker exactly at floor level still
        // finds the floor below the ray's start. With a length of 2 it reaches 1.5 units below the
        // marker.
        auto floor = ray(marker->transform().position() + engine::Vec3{0, 0.5f, 0}, engine::Vec3::down(), 2.0f);
        ASSERT_TRUE(floor) << "no floor below the marker";
        EXPECT_NEAR(floor->point.y, 0.0f, 1e-3f);
        world.destroy(room);
        world.runFrames(1);
    }
    // The teleport points are counted over all rooms together, so it does not matter which rooms
    // carry them.
    int teleports = 0;
    for (const auto& t : testing::templatesOnly().rooms())
        for (engine::Transform* child : world.prototypeOf(t).transform().children())
            if (child->gameObject().compareTag("ZEV173Teleport")) ++teleports;
    EXPECT_GE(teleports, 2);
}

TEST_F(RoomTemplates, ThePocketDimensionStandsApartClosedAndWithoutDoors) {
    engine::TemplatePtr t = find("room2pd");
    ASSERT_TRUE(t);
    EXPECT_TRUE(offTheGrid(t));
    const Rooms* record = world.prototypeOf(t).getComponent<Rooms>();
    EXPECT_TRUE(record->spawnOnce);
    engine::GameObject& room = place(t);
    // The loop looks at the room's direct children, the same level on which the door markers of
    // the other rooms are found.
    for (engine::Transform* child : room.transform().children()) EXPECT_NE(child->gameObject().tag(), "Door1Spawn");
    auto* entry = room.getComponentInChildren<world::AmbienceRoom>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->roomName, "room2pd");
    // Where its shape would open, a wall: no way out but the pocket dimension's own.
    auto hit = ray({0, 1.2f, -kCellSize / 2 - 0.5f}, engine::Vec3::forward(), 3.5f);
    ASSERT_TRUE(hit);
    // The ray starts half a unit outside the cell's edge, so a distance below 1 puts the wall less
    // than half a unit inside that edge, or outside it.
    EXPECT_LT(hit->distance, 1.0f);
}

TEST_F(RoomTemplates, FloorsTellTheFootstepsWhatTheyAreMadeOf) {
    struct Floor {
        const char* room;
        const char* part;  // what the footsteps look for in the floor's picture name
    };
    const Floor floors[] = {{"room2_hcz_a", "metal"},
                            {"room079", "metal"},
                            {"room2tunnel", "rockmoss"},
                            {"room4tunnels", "rockmoss"},
                            {"room2_lcz_a", "tilefloor"},
                            {"room2pd", "pdfloor"}};
    for (const Floor& f : floors) {
        SCOPED_TRACE(f.room);
        engine::GameObject& room = place(find(f.room));
        // The ray drops from one unit above the floor, 8 units from the centre towards the back,
        // and reaches one unit below floor level. The room must have floor at that spot.
        auto hit = ray({0, 1.0f, -8.0f}, engine::Vec3::down(), 2.0f);
        ASSERT_TRUE(hit);
        // The index is checked first because a negative one would turn into a huge number in the
        // cast below.
        ASSERT_GE(hit->subMeshIndex, 0);
        // The renderer must sit on the same object as the collider that was hit, since the index
        // of the hit part picks the material from that renderer's list.
        const auto* renderer = hit->gameObject->getComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer);
        const engine::MaterialPtr& m = renderer->materials.at(static_cast<std::size_t>(hit->subMeshIndex));
        // The part may stand anywhere in the material's name, but upper and lower case must match.
        EXPECT_NE(m->name.find(f.part), std::string::npos) << m->name;
        world.destroy(room);
        world.runFrames(1);
    }
}

}  // namespace
}  // namespace builtin
