// The walk's shape and turn for each arrangement of occupied neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mapgen/cellgrid/placement_walk.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"
#include "mapgen/cellgrid/shape_census.hpp"

namespace mapgen {
namespace {

TEST(PlacementWalk, ShapeAndTurnFollowTheOccupiedSides) {
    struct Case {
        unsigned sides;
        int shape;
        Turn turn;
        int angle, angleOnOne;
    };
    const std::vector<Case> cases = {
        {kDown, ROOM1, Turn::Fixed, 0, 0},
        {kUp, ROOM1, Turn::Fixed, 180, 0},
        {kLeft, ROOM1, Turn::Fixed, 90, 0},
        {kRight, ROOM1, Turn::Fixed, 270, 0},
        {kLeft | kRight, ROOM2, Turn::Drawn, 90, 270},
        {kUp | kDown, ROOM2, Turn::Drawn, 0, 180},
        {kLeft | kUp, ROOM2C, Turn::Fixed, 180, 0},
        {kRight | kUp, ROOM2C, Turn::Fixed, 270, 0},
        {kLeft | kDown, ROOM2C, Turn::Fixed, 90, 0},
        {kRight | kDown, ROOM2C, Turn::Unturned, 0, 0},
        {kLeft | kRight | kUp, ROOM3, Turn::Fixed, 180, 0},
        {kRight | kUp | kDown, ROOM3, Turn::Fixed, 270, 0},
        {kLeft | kUp | kDown, ROOM3, Turn::Fixed, 90, 0},
        {kLeft | kRight | kDown, ROOM3, Turn::Unturned, 0, 0},
        {kLeft | kRight | kUp | kDown, ROOM4, Turn::Unturned, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("sides " + std::to_string(c.sides));
        // The cell (8, 8) with its occupied neighbours; each neighbour hangs off
        // nothing else, so the centre is the cell that matters.
        FacilityGrid grid(18, 18);
        grid.set(8, 8, 1);
        if (c.sides & kLeft) grid.set(7, 8, 1);
        if (c.sides & kRight) grid.set(9, 8, 1);
        if (c.sides & kUp) grid.set(8, 9, 1);
        if (c.sides & kDown) grid.set(8, 7, 1);
        RoomQueues queues(10);
        const auto plan = planWalk(grid, takeCensus(grid), queues);
        auto it = std::find_if(plan.begin(), plan.end(), [](const PlannedRoom& r) { return r.x == 8 && r.y == 8; });
        ASSERT_NE(it, plan.end());
        EXPECT_EQ(it->shape, c.shape);
        EXPECT_EQ(it->turn, c.turn);
        EXPECT_EQ(it->angle, c.angle);
        if (c.turn == Turn::Drawn) {
            EXPECT_EQ(it->angleOnOne, c.angleOnOne);
        }
        EXPECT_EQ(it->zone, kHeavyZone);
    }
}

TEST(PlacementWalk, BorderCellsBecomeCheckpointsAndTakeNoSlot) {
    FacilityGrid grid(18, 18);
    for (int y = 11; y <= 13; ++y) grid.set(4, y, 1);
    grid.set(4, 12, FacilityGrid::kBorder);
    for (int y = 5; y <= 7; ++y) grid.set(4, y, 1);
    grid.set(4, 6, FacilityGrid::kBorder);
    RoomQueues queues(10);
    queues.fix("first", ROOM1, 0);
    queues.fix("second", ROOM1, 1);
    const auto plan = planWalk(grid, takeCensus(grid), queues);
    std::vector<std::string> names;
    for (const PlannedRoom& r : plan) names.push_back(r.name.value_or("-") + "@" + std::to_string(r.y) + "/" + std::to_string(r.zone));
    // Top-down: the dead end at 13, the checkpoint at 12 (light for the walk), then 11...
    EXPECT_EQ(names, (std::vector<std::string>{"first@13/1", "checkpoint1@12/1", "second@11/2", "-@7/2", "checkpoint2@6/3",
                                               "-@5/3"}));
    EXPECT_EQ(plan[1].turn, Turn::Unturned);
    EXPECT_EQ(plan[1].slot, -1);
}

TEST(PlacementWalk, TurningOpeningsMovesUpToRight) {
    EXPECT_EQ(turnOpenings(kUp, 90), kRight);
    EXPECT_EQ(turnOpenings(kRight, 90), kDown);
    EXPECT_EQ(turnOpenings(kUp | kLeft, 180), kDown | kRight);
    EXPECT_EQ(turnOpenings(kDown, 450), kLeft);
    EXPECT_EQ(turnOpenings(kDown, -90), kRight);
}

}  // namespace
}  // namespace mapgen
