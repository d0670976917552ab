// The census, the dead-end minimum and the forced four-way and corner rooms on
// small hand-made grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/log.hpp"
#include "mapgen/cellgrid/placement_walk.hpp"
#include "mapgen/cellgrid/room_queues.hpp"
#include "mapgen/cellgrid/shape_census.hpp"

namespace mapgen {
namespace {

struct Cell {
    int x, y, v;
};

FacilityGrid gridWith(std::initializer_list<Cell> cells) {
    FacilityGrid grid(18, 18);
    for (Cell c : cells) grid.set(c.x, c.y, c.v);
    return grid;
}

TEST(Census, CountsShapesAndLeavesBorderCellsAlone) {
    // A vertical branch through the border row 12 and a corner at its foot.
    FacilityGrid grid = gridWith({{5, 13, 1}, {5, 12, 255}, {5, 11, 1}, {5, 10, 1}, {6, 10, 1}});
    ShapeCounts counts = takeCensus(grid);
    EXPECT_EQ(grid.at(5, 12), 255);
    EXPECT_EQ(grid.at(5, 13), 1);  // the border cell counts as its neighbour
    EXPECT_EQ(grid.at(5, 11), 2);
    EXPECT_EQ(counts.Room1Amount, (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(counts.Room2Amount, (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(counts.Room2CAmount, (std::array<int, 3>{0, 1, 0}));
}

TEST(DeadEnds, GoOnlyBesideStraightAndThreeWayCells) {
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        std::vector<Cell> added;
        ShapeCounts before, after;
    };
    // Zone 0 searches rows 13 to 16, lower rows first, and reads the grid as it
    // changes: a straight cell that gained a dead end is a three-way next time.
    const std::vector<Case> cases = {
        {"beside a straight cell, then beside the three-way it became",
         {{4, 14, 1}, {5, 14, 2}, {6, 14, 1}},
         {{5, 13, 1}, {5, 15, 1}},
         {{2, 0, 0}, {1, 0, 0}, {}, {}, {}},
         {{4, 0, 0}, {0, 0, 0}, {}, {0, 0, 0}, {1, 0, 0}}},
        {"beside a three-way cell",
         {{4, 14, 1}, {5, 14, 3}, {6, 14, 1}, {5, 13, 1}},
         {{5, 15, 1}},
         {{3, 0, 0}, {}, {}, {1, 0, 0}, {}},
         {{4, 0, 0}, {}, {}, {0, 0, 0}, {1, 0, 0}}},
        {"never beside a corner", {{4, 14, 1}, {5, 14, 2}, {5, 15, 1}}, {}, {{2, 0, 0}, {}, {1, 0, 0}, {}, {}},
         {{2, 0, 0}, {}, {1, 0, 0}, {}, {}}},
        {"never beside a dead end", {{4, 14, 1}, {5, 14, 1}}, {}, {{2, 0, 0}, {}, {}, {}, {}}, {{2, 0, 0}, {}, {}, {}, {}}},
        {"none when the zone has five", {{4, 14, 1}, {5, 14, 2}, {6, 14, 1}}, {}, {{5, 0, 0}, {1, 0, 0}, {}, {}, {}},
         {{5, 0, 0}, {1, 0, 0}, {}, {}, {}}},
        {"no more than the zone lacks", {{4, 14, 1}, {5, 14, 2}, {6, 14, 1}}, {{5, 13, 1}},
         {{4, 0, 0}, {1, 0, 0}, {}, {}, {}}, {{5, 0, 0}, {0, 0, 0}, {}, {1, 0, 0}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FacilityGrid grid(18, 18);
        for (Cell cell : c.cells) grid.set(cell.x, cell.y, cell.v);
        FacilityGrid expectedGrid = grid;
        for (Cell cell : c.added) expectedGrid.set(cell.x, cell.y, cell.v);
        ShapeCounts counts = c.before;
        // Zones 1 and 2 are empty and already have their five.
        counts.Room1Amount[1] = counts.Room1Amount[2] = 5;
        ShapeCounts expected = c.after;
        expected.Room1Amount[1] = expected.Room1Amount[2] = 5;
        addDeadEnds(grid, counts);
        EXPECT_EQ(counts, expected);
        for (Cell cell : c.added) EXPECT_EQ(grid.at(cell.x, cell.y), 1) << cell.x << "," << cell.y;
        if (c.added.empty()) {
            EXPECT_EQ(grid, expectedGrid);
        }
    }
}

TEST(ForcedFourWay, TakesTheFirstFreeSideInOrder) {
    struct Case {
        const char* what;
        std::vector<Cell> blockers;
        std::string placed;  // the new cell as "x,y", or empty
    };
    // A three-way cell at (8, 14); a side is free when its new cell, the two cells
    // beside that and the cell beyond are empty.
    const std::vector<Case> cases = {
        {"right", {}, "9,14"},
        {"left when a diagonal blocks the right", {{9, 15, 1}}, "7,14"},
        {"up when both far cells are taken", {{10, 14, 1}, {6, 14, 1}}, "8,15"},
        {"down last", {{10, 14, 1}, {6, 14, 1}, {8, 16, 1}}, "8,13"},
        {"nowhere", {{10, 14, 1}, {6, 14, 1}, {8, 16, 1}, {8, 12, 1}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FacilityGrid grid(18, 18);
        grid.set(8, 14, 3);
        for (Cell b : c.blockers) grid.set(b.x, b.y, b.v);
        ShapeCounts counts;
        counts.Room3Amount[0] = 1;
        engine::LogCapture log;
        forceFourWay(grid, counts, 0);
        ASSERT_FALSE(log.lines().empty());
        EXPECT_EQ(log.lines().front(), "forcing a ROOM4 into zone 0");
        if (c.placed.empty()) {
            EXPECT_EQ(log.lines().back(), "Couldn't place ROOM4 in zone 0");
            EXPECT_EQ(grid.at(8, 14), 3);
            EXPECT_EQ(counts.Room4Amount[0], 0);
            continue;
        }
        int x = std::stoi(c.placed), y = std::stoi(c.placed.substr(c.placed.find(',') + 1));
        EXPECT_EQ(log.lines().back(), "ROOM4 forced into slot(8, 14)");
        EXPECT_EQ(grid.at(x, y), 1);
        EXPECT_EQ(grid.at(8, 14), 4);
        EXPECT_EQ(counts.Room4Amount[0], 1);
        EXPECT_EQ(counts.Room3Amount[0], 0);
        EXPECT_EQ(counts.Room1Amount[0], 1);
    }
}

TEST(ForcedFourWay, NeverTakesTheStartCorridorRow) {
    // A three-way in the light zone's top searched row with its left and right
    // blocked: the free upper side would put a room in row 17 before "start".
    FacilityGrid grid = gridWith({{8, 16, 3}, {10, 16, 1}, {6, 16, 1}});
    ShapeCounts counts;
    forceFourWay(grid, counts, 0);
    EXPECT_EQ(grid.at(8, 17), 0);
    EXPECT_EQ(grid.at(8, 15), 1);
}

TEST(ForcedFourWay, NothingWhenTheZoneHasOne) {
    FacilityGrid grid = gridWith({{8, 14, 3}});
    ShapeCounts counts;
    counts.Room4Amount[0] = 1;
    engine::LogCapture log;
    forceFourWay(grid, counts, 0);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(grid.at(9, 14), 0);
}

TEST(ForcedCorner, NeverWritesOverAnOccupiedCell) {
    // A run (5..7, 14) with a lone cell at (3, 14). At (6, 14) the corner would go
    // onto (7, 14), a room already; the corner goes one further instead.
    FacilityGrid grid = gridWith({{3, 14, 1}, {5, 14, 1}, {6, 14, 2}, {7, 14, 1}});
    ShapeCounts counts;
    engine::LogCapture log;
    forceCorner(grid, counts, 0);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"forcing a ROOM2C into zone 0", "ROOM2C forced into slot (8, 14)"}));
    EXPECT_EQ(grid.at(7, 14), 2);
    EXPECT_EQ(grid.at(8, 14), 2);
    EXPECT_EQ(grid.at(8, 13), 1);
    EXPECT_EQ(counts.Room2CAmount[0], 1);
    EXPECT_EQ(counts.Room2Amount[0], 1);
}

TEST(ForcedCorner, TriesTheLowerDeadEndThenTheUpperAndNeverMakesAThreeWay) {
    // A dead end at (6, 14) hanging off (5, 14), whose own case the lone cell at
    // (3, 14) spoils: the corner goes to (7, 14) with its dead end below, or above
    // when the cell beyond the lower one is taken. A room right above or below
    // (7, 14) would make the corner a three-way whichever way its dead end went.
    struct Case {
        const char* what;
        std::vector<Cell> taken;
        int deadEndRow;  // 0: no corner anywhere
    };
    const std::vector<Case> cases = {
        {"lower first", {}, 13},
        {"upper when beyond the lower is taken", {{7, 12, 1}}, 15},
        {"not beside a room above", {{7, 15, 1}}, 0},
        {"not beside a room below", {{7, 13, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FacilityGrid grid = gridWith({{3, 14, 1}, {5, 14, 2}, {6, 14, 1}});
        for (Cell t : c.taken) grid.set(t.x, t.y, t.v);
        const FacilityGrid before = grid;
        ShapeCounts counts;
        engine::LogCapture log;
        forceCorner(grid, counts, 0);
        if (c.deadEndRow == 0) {
            EXPECT_EQ(log.lines().back(), "Couldn't place ROOM2C in zone 0");
            EXPECT_EQ(grid, before);
            EXPECT_EQ(counts.Room2CAmount[0], 0);
            continue;
        }
        EXPECT_EQ(log.lines().back(), "ROOM2C forced into slot (7, 14)");
        EXPECT_EQ(grid.at(7, 14), 2);
        EXPECT_EQ(grid.neighbours(7, 14), 2);
        EXPECT_EQ(grid.at(7, c.deadEndRow), 1);
    }
}

TEST(ShapeCounts, AChangedCellCountsInTheZoneOfItsRow) {
    // On 20 rows the light zone's dead-end search starts in row 13, a heavy row;
    // a three-way in row 12 that gains a dead end there is a heavy four-way, and
    // the light zone, still without one, is given its own.
    FacilityGrid grid(20, 20);
    for (Cell c : {Cell{4, 12, 1}, {5, 12, 1}, {6, 12, 1}, {5, 11, 1}}) grid.set(c.x, c.y, c.v);
    ShapeCounts counts = takeCensus(grid);
    ASSERT_EQ(counts.Room3Amount, (std::array<int, 3>{0, 1, 0}));
    addDeadEnds(grid, counts);
    EXPECT_EQ(grid.at(5, 13), 1);
    EXPECT_EQ(counts.Room4Amount, (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(counts.Room3Amount, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(counts.Room1Amount, (std::array<int, 3>{0, 4, 0}));
    engine::LogCapture log;
    forceFourWay(grid, counts, 0);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"forcing a ROOM4 into zone 0", "Couldn't place ROOM4 in zone 0"}));
}

TEST(ForcedFourWay, ItsDeadEndOnABorderRowCountsWithTheFourWaysZone) {
    struct Case {
        const char* what;
        int zone, row;  // the three-way's zone and row; its only free side is below
        std::array<int, 3> deadEnds;
    };
    const std::vector<Case> cases = {
        {"light four-way, dead end in the heavy zone's top row", 0, 13, {1, 0, 0}},
        {"heavy four-way, dead end in the entrance zone's top row", 1, 7, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FacilityGrid grid = gridWith({{8, c.row, 3}, {10, c.row, 1}, {6, c.row, 1}, {8, c.row + 2, 1}});
        ShapeCounts counts;
        counts.Room3Amount[static_cast<std::size_t>(c.zone)] = 1;
        forceFourWay(grid, counts, c.zone);
        ASSERT_EQ(grid.at(8, c.row - 1), 1);
        EXPECT_EQ(counts.Room1Amount, c.deadEnds);
    }
}

// The fault the counting above prevents: heavy rooms along row 7, one of them a
// three-way closed below, and two dead ends further down in the entrance zone.
// Forcing the heavy four-way hangs a dead end in row 6 off the heavy zone; Gate B
// must still go to the entrance zone's first dead end, behind the checkpoints.
TEST(ForcedFourWay, GateBNeverHangsOffTheHeavyZone) {
    FacilityGrid grid = gridWith({{3, 7, 1}, {4, 7, 1}, {5, 7, 1}, {4, 8, 1}, {8, 3, 1}, {8, 2, 1}});
    ShapeCounts counts = takeCensus(grid);
    ASSERT_EQ(counts.Room3Amount, (std::array<int, 3>{0, 1, 0}));
    forceFourWay(grid, counts, 1);
    ASSERT_EQ(grid.at(4, 6), 1);

    RoomQueues queues(queueLength(18, counts));
    engine::QuietStderr quiet;
    queueNamedRooms(queues, counts, 0.5f);
    std::vector<PlannedRoom> walk = planWalk(grid, counts, queues);
    auto exit = std::find_if(walk.begin(), walk.end(), [](const PlannedRoom& r) { return r.name == "exit1"; });
    ASSERT_NE(exit, walk.end());
    EXPECT_EQ(std::pair(exit->x, exit->y), std::pair(8, 3));
}

TEST(ForcedCorner, LogsWhenNothingFits) {
    FacilityGrid grid(18, 18);
    ShapeCounts counts;
    engine::LogCapture log;
    forceCorner(grid, counts, 2);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"forcing a ROOM2C into zone 2", "Couldn't place ROOM2C in zone 2"}));
}

}  // namespace
}  // namespace mapgen
