// The random walk on its own: the shape of the layout over many seeds, full
// grids, the sparse search and its log lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/log.hpp"
#include "mapgen/gridwalk/grid_walk.hpp"

namespace mapgen {
namespace {

constexpr std::array<GridPoint, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

struct Walked {
    GridWalk walk;
    bool complete = false;
    int lastSteps = 0;
};

Walked walkFrom(int seed, int half, int count) {
    engine::Random random;
    random.seed(static_cast<std::uint32_t>(seed));
    Walked out{GridWalk(half, half)};
    out.complete = out.walk.WalkCells(count, random, [&] { ++out.lastSteps; });
    out.walk.MarkOpenSides();
    return out;
}

std::vector<GridPoint> positions(const GridWalk& walk) { return {walk.usedPositions.begin(), walk.usedPositions.end()}; }

TEST(GridWalk, FortyUniqueConnectedCellsWithSymmetricSidesForManySeeds) {
    engine::QuietStderr quiet;
    for (int seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Walked w = walkFrom(seed, 1000, 40);
        ASSERT_TRUE(w.complete);
        ASSERT_EQ(w.lastSteps, 1);
        ASSERT_EQ(w.walk.usedPositions.size(), 40u);
        ASSERT_EQ(w.walk.cellGrid.size(), 40u);  // no position used twice

        // Oldest last: the start cell, then each cell next to one placed before it.
        ASSERT_EQ(w.walk.usedPositions.back(), (GridPoint{0, 0}));
        std::set<GridPoint> earlier;
        for (auto it = w.walk.usedPositions.rbegin(); it != w.walk.usedPositions.rend(); ++it) {
            const GridPoint p = *it;
            if (!earlier.empty()) {
                const bool touches = std::any_of(kSides.begin(), kSides.end(),
                                                 [&](GridPoint side) { return earlier.contains(p + side); });
                ASSERT_TRUE(touches) << p.x << "," << p.y;
            }
            earlier.insert(p);
        }

        for (const auto& [p, cell] : w.walk.cellGrid) {
            ASSERT_EQ(cell.gridPosition, p);
            ASSERT_EQ(cell.type, (p == GridPoint{0, 0}) ? 1 : 0);
            ASSERT_EQ(cell.up, w.walk.used(p + GridPoint{0, 1}));
            ASSERT_EQ(cell.down, w.walk.used(p + GridPoint{0, -1}));
            ASSERT_EQ(cell.left, w.walk.used(p + GridPoint{-1, 0}));
            ASSERT_EQ(cell.right, w.walk.used(p + GridPoint{1, 0}));
            if (cell.up) {
                ASSERT_TRUE(w.walk.cellGrid.at(p + GridPoint{0, 1}).down);
            }
            if (cell.right) {
                ASSERT_TRUE(w.walk.cellGrid.at(p + GridPoint{1, 0}).left);
            }
        }
    }
}

TEST(GridWalk, ASeedGivesOneWalk) {
    engine::QuietStderr quiet;
    for (int seed : {1, 42, 1234567, -5, 9999998}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(positions(walkFrom(seed, 1000, 40).walk), positions(walkFrom(seed, 1000, 40).walk));
    }
    EXPECT_NE(positions(walkFrom(1, 1000, 40).walk), positions(walkFrom(2, 1000, 40).walk));
}

// The draws as the walk makes them today, newest first; a change here changes every layout.
TEST(GridWalk, RecordedWalkOfOneSeed) {
    engine::QuietStderr quiet;
    const std::vector<GridPoint> recorded = positions(walkFrom(1234567, 1000, 40).walk);
    const std::vector<GridPoint> expected = {
        {-7, 0},  {-4, 5}, {-6, 0}, {4, -1}, {-2, -2}, {-1, -1}, {-4, -2}, {-4, -1}, {4, 0},  {1, 2},
        {3, 0},   {-1, -4}, {-5, 0}, {-2, -1}, {-3, 5}, {2, -1}, {-3, 4}, {1, 3},  {-2, 4}, {-1, -3},
        {0, 3},   {0, -3}, {0, -2}, {-4, 0}, {-2, 3}, {-2, 0}, {-4, 1}, {1, -2}, {-3, 1}, {-2, 2},
        {-2, 1},  {2, 2},  {1, -1}, {2, 1},  {-1, 1}, {0, 2},  {2, 0},  {0, 1},  {1, 0},  {0, 0},
    };
    EXPECT_EQ(recorded, expected);
}

TEST(GridWalk, WalksThatFillTheirGrid) {
    engine::QuietStderr quiet;
    struct Case {
        int half;
        int count;
        int seeds;
    };
    // The last cells of a full grid take long searches, so the larger grid gets fewer seeds.
    for (Case c : {Case{1, 4, 100}, Case{2, 16, 20}}) {
        for (int seed = 1; seed <= c.seeds; ++seed) {
            SCOPED_TRACE("half " + std::to_string(c.half) + ", seed " + std::to_string(seed));
            const Walked w = walkFrom(seed, c.half, c.count);
            ASSERT_TRUE(w.complete);
            ASSERT_EQ(w.walk.cellGrid.size(), static_cast<std::size_t>(c.count));
            for (const auto& [p, cell] : w.walk.cellGrid) {
                ASSERT_TRUE(w.walk.inside(p));
                // Full grid: a side is open exactly when it does not face the edge.
                ASSERT_EQ(cell.up, p.y + 1 < c.half);
                ASSERT_EQ(cell.down, p.y > -c.half);
                ASSERT_EQ(cell.left, p.x > -c.half);
                ASSERT_EQ(cell.right, p.x + 1 < c.half);
            }
        }
    }
}

// On a 2 x 2 grid the fourth cell can only go where it touches two cells, so a
// search for a sparser place always runs out of tries.
TEST(GridWalk, SearchForASparserPlaceReportsWhenItRunsOut) {
    int searched = 0;
    int kept = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::LogCapture log;
        engine::QuietStderr quiet;
        const Walked w = walkFrom(seed, 1, 4);
        ASSERT_EQ(w.walk.cellGrid.size(), 4u);
        std::vector<std::string> reports;
        for (const std::string& line : log.lines())
            if (line.find("fewer neighbors") != std::string::npos) reports.push_back(line);
        ASSERT_LE(reports.size(), 1u);
        if (reports.empty()) {
            ++kept;
        } else {
            ++searched;
            EXPECT_EQ(reports[0], "error: could not create with fewer neighbors than : 2");
        }
        EXPECT_FALSE(log.contains("only one neighbor"));
    }
    // Most draws lie above the small chance of keeping the crowded place.
    EXPECT_GT(searched, kept);
    EXPECT_GT(kept, 0);
}

// Three cells of a 2 x 2 grid leave one free place, beside two of them: the walk
// keeps it on the keep chance of its step (0.2 at the first, 0.01 at the last)
// and otherwise searches in vain and says so.
TEST(GridWalk, ACrowdedPlaceIsKeptOnTheStepsKeepChance) {
    struct Case {
        int index;
        int atLeast, atMost;  // of 1000 seeds
    };
    for (const Case c : {Case{0, 160, 240}, Case{9, 1, 25}}) {
        int kept = 0;
        for (int seed = 1; seed <= 1000; ++seed) {
            GridWalk walk(1, 1);
            for (GridPoint p : {GridPoint{-1, -1}, GridPoint{0, -1}, GridPoint{-1, 0}}) walk.addCell(p, 0);
            engine::Random random(static_cast<std::uint64_t>(seed));
            engine::LogCapture log;
            engine::QuietStderr quiet;
            ASSERT_TRUE(walk.step(c.index, 10, random));
            if (!log.contains("fewer neighbors")) ++kept;
        }
        EXPECT_GE(kept, c.atLeast) << "step " << c.index;
        EXPECT_LE(kept, c.atMost) << "step " << c.index;
    }
}

TEST(GridWalk, SparseSearchStartsFromACellWithOneNeighbour) {
    for (int seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A row of three: only its two ends touch a single cell.
        GridWalk walk(1000, 1000);
        for (GridPoint p : {GridPoint{0, 0}, GridPoint{1, 0}, GridPoint{2, 0}}) walk.addCell(p, 0);
        engine::Random random(static_cast<std::uint64_t>(seed));
        engine::LogCapture log;
        const GridPoint picked = walk.PickSparseNeighbour(random);
        EXPECT_FALSE(walk.used(picked));
        const bool besideAnEnd = std::any_of(kSides.begin(), kSides.end(), [&](GridPoint side) {
            const GridPoint base = picked + side;
            return base == GridPoint{0, 0} || base == GridPoint{2, 0};
        });
        EXPECT_TRUE(besideAnEnd) << picked.x << "," << picked.y;
        EXPECT_FALSE(log.contains("only one neighbor"));
    }
}

TEST(GridWalk, SparseSearchReportsWhenNoCellHasOneNeighbour) {
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A 3 x 3 block: every cell touches two or more.
        GridWalk walk(1000, 1000);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) walk.addCell({x, y}, 0);
        engine::Random random(static_cast<std::uint64_t>(seed));
        engine::LogCapture log;
        engine::QuietStderr quiet;
        const GridPoint picked = walk.PickSparseNeighbour(random);
        EXPECT_FALSE(walk.used(picked));
        EXPECT_EQ(walk.CountUsedNeighbours(picked), 1);
        EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: could not find position with only one neighbor"});
    }
}

TEST(GridWalk, AFullGridEndsTheWalkWithAnError) {
    engine::LogCapture log;
    engine::QuietStderr quiet;
    const Walked w = walkFrom(3, 1, 6);
    EXPECT_FALSE(w.complete);
    EXPECT_EQ(w.walk.cellGrid.size(), 4u);
    EXPECT_EQ(w.lastSteps, 1);
    EXPECT_TRUE(log.contains("no free cell left"));
}

TEST(GridWalk, CountsOfOneOrLessMakeOnlyTheStartCell) {
    for (int count : {1, 0, -3}) {
        const Walked w = walkFrom(5, 1000, count);
        EXPECT_TRUE(w.complete);
        EXPECT_EQ(w.lastSteps, 0);
        ASSERT_EQ(w.walk.cellGrid.size(), 1u);
        const GridRoomCell& start = w.walk.cellGrid.at({0, 0});
        EXPECT_EQ(start.type, 1);
        EXPECT_FALSE(start.up || start.down || start.left || start.right);
    }
}

}  // namespace
}  // namespace mapgen
