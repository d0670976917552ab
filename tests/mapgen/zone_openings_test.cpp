// A zone's rooms open onto another zone's only through a checkpoint: dead ends on
// a zone-border row belong to the zone of the room they hang from, and every room
// takes its named-room slot from its own zone's section of the queues.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/log.hpp"
#include "mapgen/cellgrid/facility_layout.hpp"
#include "mapgen/cellgrid/required_rooms.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"
#include "testkit/mapgen/zone_openings.hpp"

namespace mapgen {
namespace {

struct Cell {
    int x, y;
};

FacilityGrid gridWith(int size, std::initializer_list<Cell> cells) {
    FacilityGrid grid(size, size);
    for (Cell c : cells) grid.set(c.x, c.y, 1);
    return grid;
}

TEST(ZoneOpenings, NoneInTheSeedsTheyWereFoundWith) {
    struct Case {
        int size, seed;
    };
    // 5002: a dead end the light zone added on the 20-row grid's border row took
    // the heavy zone's first dead-end slot, room079's. The others: a border row
    // held dead ends of the heavy and the entrance zone, the entrance's first, and
    // exit1 went to the heavy one.
    for (Case c : {Case{20, 5002}, {18, 17394}, {18, 62978}, {18, 81770}, {18, 99327}}) {
        SCOPED_TRACE(std::to_string(c.size) + "x" + std::to_string(c.size) + " seed " + std::to_string(c.seed));
        engine::QuietStderr quiet;
        engine::Random random;
        FacilityLayout layout = layOutFacility(c.seed, c.size, c.size, random);
        EXPECT_EQ(zoneOpenings(layout), std::vector<std::string>{});
    }
}

TEST(ZoneOpenings, ADeadEndAddedOnTheBorderRowCountsWithTheRoomItHangsFrom) {
    // On 20 rows the light zone's dead-end search takes in row 13, the border row.
    // A light hallway in row 14 gains a dead end below it there, a heavy one in
    // row 12 a dead end above it: one light, one heavy.
    FacilityGrid grid = gridWith(20, {{4, 14}, {5, 14}, {6, 14}, {10, 12}, {11, 12}, {12, 12}});
    ShapeCounts counts = takeCensus(grid);
    ASSERT_EQ(counts.Room1Amount, (std::array<int, 3>{2, 2, 0}));
    counts.Room1Amount[0] = 3;  // so the light zone lacks two dead ends
    addDeadEnds(grid, counts);
    ASSERT_EQ(grid.at(5, 13), 1);
    ASSERT_EQ(grid.at(11, 13), 1);
    EXPECT_EQ(counts.Room1Amount, (std::array<int, 3>{4, 3, 0}));
}

TEST(ZoneOpenings, ABorderRowsDeadEndsTakeTheSlotsOfTheirOwnZones) {
    // Row 6 holds an entrance dead end hanging from (4, 5) and, further along, a
    // heavy one hanging from the four-way at (10, 7). The walk meets the entrance
    // one first, yet it must take the entrance zone's first slot and the heavy one
    // the heavy zone's last.
    FacilityGrid grid =
        gridWith(18, {{9, 7}, {10, 7}, {11, 7}, {10, 8}, {10, 6}, {3, 5}, {4, 5}, {5, 5}, {4, 6}});
    ShapeCounts counts = takeCensus(grid);
    ASSERT_EQ(counts.Room1Amount, (std::array<int, 3>{0, 4, 3}));
    RoomQueues queues(queueLength(18, counts));
    queues.fix("heavy's last", ROOM1, 3);
    queues.fix("entrance's first", ROOM1, 4);
    std::vector<PlannedRoom> walk = planWalk(grid, counts, queues);
    auto nameAt = [&](int x, int y) {
        auto it = std::find_if(walk.begin(), walk.end(), [&](const PlannedRoom& r) { return r.x == x && r.y == y; });
        return it == walk.end() ? std::string("no room") : it->name.value_or("");
    };
    EXPECT_EQ(nameAt(4, 6), "entrance's first");
    EXPECT_EQ(nameAt(10, 6), "heavy's last");
}

TEST(ZoneOpenings, AStoryRoomLeftOutGoesOnlyToACellCountedInItsZone) {
    // The walk met no exit1. The first free entrance dead end in walk order is a
    // heavy four-way's dead end on the border row: placed in the entrance zone, it
    // belongs to the heavy one.
    auto deadEnd = [](int x, int y, int zone, int queueZone, int slot) {
        return PlannedRoom{.x = x, .y = y, .zone = zone, .queueZone = queueZone, .shape = ROOM1, .slot = slot};
    };
    std::vector<PlannedRoom> walk{deadEnd(10, 6, kEntranceZone, kHeavyZone, 4), deadEnd(4, 3, kEntranceZone, kEntranceZone, 5)};
    RoomQueues queues(10);
    engine::QuietStderr quiet;
    placeRequiredRooms(walk, queues);
    EXPECT_EQ(walk[0].name, std::nullopt);
    EXPECT_EQ(walk[1].name, "exit1");
    EXPECT_EQ(queues.at(ROOM1, 5), "exit1");
}

}  // namespace
}  // namespace mapgen
