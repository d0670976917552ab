// Structural properties every seed's layout must have, checked over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <ostream>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/log.hpp"
#include "mapgen/cellgrid/facility_layout.hpp"
#include "mapgen/cellgrid/required_rooms.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"
#include "queue_zone.hpp"
#include "testkit/mapgen/zone_openings.hpp"

namespace mapgen {
namespace {

constexpr int kSeeds = 2000;

// Every occupied cell reachable from the start corridor through occupied sides.
bool connectedToStart(const FacilityGrid& grid) {
    std::set<std::pair<int, int>> seen{{9, 17}};
    std::queue<std::pair<int, int>> open;
    open.push({9, 17});
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            std::pair<int, int> n{x + dx, y + dy};
            if (grid.occupied(n.first, n.second) && seen.insert(n).second) open.push(n);
        }
    }
    for (int x = 0; x <= grid.width(); ++x)
        for (int y = 0; y <= grid.height(); ++y)
            if (grid.occupied(x, y) && !seen.contains({x, y})) return false;
    return true;
}

TEST(LayoutInvariants, HoldForThousandsOfSeeds) {
    engine::QuietStderr quiet;
    engine::Random random;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        FacilityLayout layout = layOutFacility(seed, 18, 18, random);
        const FacilityGrid& grid = layout.MapTemp;

        ASSERT_TRUE(connectedToStart(grid));
        ASSERT_TRUE(grid.occupied(9, 16) && grid.occupied(9, 17));
        for (int x = 0; x <= 18; ++x) {
            for (int y = 0; y <= 18; ++y) {
                int v = grid.at(x, y);
                if (v == 0) continue;
                // The walk visits columns 1..16 and rows 1..17; nothing may lie outside.
                ASSERT_TRUE(x >= 1 && x <= 16 && y >= 1 && y <= 17) << x << "," << y;
                if (v == FacilityGrid::kBorder) {
                    ASSERT_TRUE(y == 12 || y == 6) << "border cell in row " << y;
                } else {
                    ASSERT_EQ(v, grid.neighbours(x, y)) << x << "," << y;
                }
            }
        }

        // The counts the queues were cut by are the grid's own.
        ShapeCounts recount;
        for (int y = 1; y <= 17; ++y)
            for (int x = 1; x <= 17; ++x)
                if (int shape = shapeOfCell(grid, x, y)) ++recount.of(shape)[queueZoneOf(grid, x, y)];
        ASSERT_EQ(recount, layout.counts);

        // One planned room per occupied cell. Each takes a slot of its own zone's
        // section of its shape's queue, the next one in walk order, no slot twice.
        std::map<std::pair<int, int>, int> lastSlot;
        std::set<std::pair<int, int>> slots;
        std::set<std::string> names;
        std::size_t occupied = 0;
        for (int x = 1; x <= 16; ++x)
            for (int y = 1; y <= 17; ++y) occupied += grid.occupied(x, y);
        ASSERT_EQ(layout.walk.size(), occupied);
        for (const PlannedRoom& room : layout.walk) {
            if (room.checkpoint) {
                ASSERT_EQ(grid.at(room.x, room.y), FacilityGrid::kBorder);
            } else {
                const int zone = static_cast<int>(queueZoneOf(grid, room.x, room.y)) + 1;
                ASSERT_EQ(sectionZoneOf(layout.counts, room.shape, room.slot), zone) << room.x << "," << room.y;
                auto [last, first] = lastSlot.try_emplace({room.shape, zone}, room.slot);
                if (!first) {
                    ASSERT_GT(room.slot, last->second) << room.x << "," << room.y;
                }
                last->second = room.slot;
                ASSERT_TRUE(slots.insert({room.shape, room.slot}).second) << room.x << "," << room.y;
                ASSERT_EQ(turnOpenings(unturnedOpenings(room.shape), room.angle), occupiedSides(grid, room.x, room.y))
                    << room.x << "," << room.y;
                if (room.turn == Turn::Drawn) {
                    ASSERT_EQ(turnOpenings(unturnedOpenings(room.shape), room.angleOnOne), occupiedSides(grid, room.x, room.y));
                }
            }
            if (room.name && !room.checkpoint) {
                ASSERT_TRUE(names.insert(*room.name).second) << *room.name << " twice";
            }
        }
        ASSERT_EQ(layout.walk.front().name, "start");
        ASSERT_EQ(layout.walk.front().x, 9);
        ASSERT_EQ(layout.walk.front().y, 17);

        for (const RequiredRoom& required : requiredRooms()) {
            auto it = std::find_if(layout.walk.begin(), layout.walk.end(),
                                   [&](const PlannedRoom& r) { return r.name == required.name; });
            ASSERT_NE(it, layout.walk.end()) << required.name;
            if (required.shape != 0) {
                ASSERT_EQ(it->shape, required.shape) << required.name;
                ASSERT_EQ(sectionZoneOf(layout.counts, it->shape, it->slot), required.zone) << required.name;
            }
        }
    }
}

// Gate B's room may be reached from the heavy zone only through a checkpoint.
TEST(LayoutInvariants, GateBLiesBehindTheCheckpointsFromTheHeavyZone) {
    engine::QuietStderr quiet;
    engine::Random random;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        FacilityLayout layout = layOutFacility(seed, 18, 18, random);
        const FacilityGrid& grid = layout.MapTemp;
        auto gate = std::find_if(layout.walk.begin(), layout.walk.end(), [](const PlannedRoom& r) { return r.name == "exit1"; });
        ASSERT_NE(gate, layout.walk.end());

        std::set<std::pair<int, int>> seen;
        std::queue<std::pair<int, int>> open;
        for (const PlannedRoom& room : layout.walk)
            if (room.zone == kHeavyZone && !room.checkpoint && seen.insert({room.x, room.y}).second) open.push({room.x, room.y});
        while (!open.empty()) {
            auto [x, y] = open.front();
            open.pop();
            ASSERT_FALSE(x == gate->x && y == gate->y) << "exit1 at " << x << "," << y << " opens onto the heavy zone";
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                std::pair<int, int> n{x + dx, y + dy};
                const int v = grid.at(n.first, n.second);
                if (v != 0 && v != FacilityGrid::kBorder && seen.insert(n).second) open.push(n);
            }
        }
    }
}

struct ZoneSweep {
    int width, height, firstSeed, lastSeed;
};

void PrintTo(const ZoneSweep& s, std::ostream* out) {
    *out << s.width << " by " << s.height << ", seeds " << s.firstSeed << " to " << s.lastSeed;
}

class ZoneOpeningsSweep : public testing::TestWithParam<ZoneSweep> {};

// No room of one zone opens onto a room of another but through a checkpoint. On
// grids whose height is two over a multiple of three, one seed in four or five
// once gave the light zone's dead end on the border row a heavy room; on 18 by 18,
// four seeds in a hundred thousand gave Gate B to the heavy zone's dead end.
TEST_P(ZoneOpeningsSweep, ZonesMeetOnlyAtCheckpoints) {
    const ZoneSweep sweep = GetParam();
    engine::QuietStderr quiet;
    engine::Random random;
    int faulty = 0;
    for (int seed = sweep.firstSeed; seed <= sweep.lastSeed; ++seed) {
        const std::vector<std::string> faults = zoneOpenings(layOutFacility(seed, sweep.width, sweep.height, random));
        // A few broken seeds tell all; thousands would bury them.
        if (!faults.empty() && ++faulty <= 3) ADD_FAILURE() << "seed " << seed << ": " << faults.front();
    }
    EXPECT_EQ(faulty, 0);
}

INSTANTIATE_TEST_SUITE_P(GridSizes, ZoneOpeningsSweep,
                         testing::Values(ZoneSweep{18, 18, 1, 25000}, ZoneSweep{18, 18, 25001, 50000},
                                         ZoneSweep{18, 18, 50001, 75000}, ZoneSweep{18, 18, 75001, 100000},
                                         ZoneSweep{20, 20, 1, 3000}, ZoneSweep{30, 30, 1, 3000}, ZoneSweep{24, 26, 1, 3000}),
                         [](const testing::TestParamInfo<ZoneSweep>& param) {
                             const ZoneSweep& s = param.param;
                             return std::to_string(s.width) + "x" + std::to_string(s.height) + "_seeds" +
                                    std::to_string(s.firstSeed) + "to" + std::to_string(s.lastSeed);
                         });

// The log lines of the layout the generator kept: the last attempt's, when a seed
// was laid out again.
std::vector<std::string> linesOfKeptLayout(const engine::LogCapture& log) {
    std::vector<std::string> lines = log.lines();
    auto again = std::find_if(lines.rbegin(), lines.rend(),
                              [](const std::string& l) { return l.find("laying the facility out again") != std::string::npos; });
    return {again.base(), lines.end()};
}

// What the forcing log claims of one layout must be true of its grid: a slot named
// as forced holds that shape in a row of the zone it was forced into, and a zone
// (by the rows of its zone index) left without a four-way or a corner says that it
// could not place one.
void expectForcedShapesHold(const FacilityGrid& grid, const std::vector<std::string>& lines) {
    std::array<bool, 3> hasFourWay{}, hasCorner{};
    for (int y = 1; y < grid.height(); ++y) {
        const auto zone = static_cast<std::size_t>(zoneIndexOfRow(y, grid.height()));
        for (int x = 1; x < grid.width(); ++x) {
            hasFourWay[zone] |= shapeOfCell(grid, x, y) == ROOM4;
            hasCorner[zone] |= shapeOfCell(grid, x, y) == ROOM2C;
        }
    }
    int forcing = -1;
    for (const std::string& line : lines) {
        int x = 0, y = 0;
        if (std::sscanf(line.c_str(), "forcing a ROOM%*s into zone %d", &forcing) == 1) continue;
        int shape = std::sscanf(line.c_str(), "ROOM4 forced into slot(%d, %d)", &x, &y) == 2    ? ROOM4
                    : std::sscanf(line.c_str(), "ROOM2C forced into slot (%d, %d)", &x, &y) == 2 ? ROOM2C
                                                                                                : 0;
        if (!shape) continue;
        EXPECT_EQ(shapeOfCell(grid, x, y), shape) << line;
        EXPECT_EQ(zoneIndexOfRow(y, grid.height()), forcing) << line;
    }
    auto logged = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    for (std::size_t zone = 0; zone < 3; ++zone) {
        if (!hasFourWay[zone]) {
            EXPECT_TRUE(logged("Couldn't place ROOM4 in zone " + std::to_string(zone))) << "no four-way in zone " << zone;
        }
        if (!hasCorner[zone]) {
            EXPECT_TRUE(logged("Couldn't place ROOM2C in zone " + std::to_string(zone))) << "no corner in zone " << zone;
        }
    }
}

TEST(LayoutInvariants, ForcedShapesHoldOnEveryGridSize) {
    struct Sweep {
        int size, seeds;
    };
    // Far enough to take in 2154 on 18 by 18 and 2155 on 20 by 20, the seeds a
    // corner that came out a three-way and a four-way credited to the wrong zone
    // were found with. Each fault showed in one or two seeds in a hundred, so a
    // return of either shows here many times over.
    for (Sweep sweep : {Sweep{18, 3000}, Sweep{20, 3000}, Sweep{30, 2000}, Sweep{64, 500}}) {
        for (int seed = 1; seed <= sweep.seeds; ++seed) {
            SCOPED_TRACE(std::to_string(sweep.size) + "x" + std::to_string(sweep.size) + " seed " + std::to_string(seed));
            engine::QuietStderr quiet;
            engine::LogCapture log;
            engine::Random random;
            FacilityLayout layout = layOutFacility(seed, sweep.size, sweep.size, random);
            expectForcedShapesHold(layout.MapTemp, linesOfKeptLayout(log));
            // One broken seed tells all; thousands would bury it.
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace mapgen
