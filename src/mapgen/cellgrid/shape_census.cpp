#include "mapgen/cellgrid/shape_census.hpp"

#include <cmath>
#include <string>

#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"

namespace mapgen {
namespace {

using engine::text::formatInt;

struct Cell {
    int x, y;
};

int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// Rows of a zone for the forced shapes.
void zoneRows(int height, int zoneIndex, int& first, int& last) {
    const int twoThirds = roundHalfEven(height * 0.6666666666666666);
    switch (zoneIndex) {
        case 0:
            first = 1 + twoThirds;
            last = height - 2;
            break;
        case 1:
            first = height / 3 + 1;
            last = twoThirds - 1;
            break;
        default:
            first = 2;
            last = height / 3;
            break;
    }
}

bool allEmpty(const FacilityGrid& grid, std::initializer_list<Cell> cells) {
    for (Cell c : cells)
        if (grid.occupied(c.x, c.y)) return false;
    return true;
}

std::string slot(int x, int y) { return formatInt(x) + ", " + formatInt(y) + ")"; }

// A changed cell is counted in its own zone, which need not be the zone being
// searched for: on grids taller than 18 the dead-end search reaches into the rows
// of the next zone, and a shape credited to the wrong zone keeps a zone that lacks
// it from being given one, or hands a room of one zone a named room of another.
std::size_t zoneOf(const FacilityGrid& grid, int x, int y) { return static_cast<std::size_t>(countedZoneOfCell(grid, x, y)); }

}  // namespace

std::array<int, 3>& ShapeCounts::of(int shape) {
    return const_cast<std::array<int, 3>&>(static_cast<const ShapeCounts&>(*this).of(shape));
}

const std::array<int, 3>& ShapeCounts::of(int shape) const {
    switch (shape) {
        case ROOM1: return Room1Amount;
        case ROOM2: return Room2Amount;
        case ROOM2C: return Room2CAmount;
        case ROOM3: return Room3Amount;
        default: return Room4Amount;
    }
}

int ShapeCounts::total(int shape) const {
    const auto& a = of(shape);
    return a[0] + a[1] + a[2];
}

int shapeOfCell(const FacilityGrid& grid, int x, int y) {
    int v = grid.at(x, y);
    if (v == 0 || v == FacilityGrid::kBorder) return 0;
    switch (grid.neighbours(x, y)) {
        case 1: return ROOM1;
        case 2: return grid.straight(x, y) ? ROOM2 : ROOM2C;
        case 3: return ROOM3;
        case 4: return ROOM4;
        default: return 0;
    }
}

ShapeCounts takeCensus(FacilityGrid& grid) {
    ShapeCounts counts;
    for (int y = 1; y <= grid.height() - 1; ++y) {
        for (int x = 1; x <= grid.width() - 1; ++x) {
            if (!grid.occupied(x, y)) continue;
            if (grid.at(x, y) <= 254) grid.set(x, y, grid.neighbours(x, y));
            if (int shape = shapeOfCell(grid, x, y)) ++counts.of(shape)[zoneOf(grid, x, y)];
        }
    }
    return counts;
}

void addDeadEnds(FacilityGrid& grid, ShapeCounts& counts) {
    const int h = grid.height();
    for (int i = 0; i < 3; ++i) {
        int need = 5 - counts.Room1Amount[static_cast<std::size_t>(i)];
        if (need < 1) continue;
        for (int y = (h / 3) * (2 - i) + 1; y <= (3 - i) * (h / 3) - 2 && need > 0; ++y) {
            for (int x = 2; x <= grid.width() - 2 && need > 0; ++x) {
                if (grid.occupied(x, y) || grid.neighbours(x, y) != 1) continue;
                Cell n = grid.occupied(x + 1, y)   ? Cell{x + 1, y}
                         : grid.occupied(x - 1, y) ? Cell{x - 1, y}
                         : grid.occupied(x, y + 1) ? Cell{x, y + 1}
                                                   : Cell{x, y - 1};
                int v = grid.at(n.x, n.y);
                const std::size_t nz = zoneOf(grid, n.x, n.y);
                if (v == 3) {
                    --counts.Room3Amount[nz];
                    ++counts.Room4Amount[nz];
                } else if (v == 2 && grid.straight(n.x, n.y)) {
                    --counts.Room2Amount[nz];
                    ++counts.Room3Amount[nz];
                } else {
                    continue;
                }
                grid.set(n.x, n.y, v + 1);
                grid.set(x, y, 1);
                ++counts.Room1Amount[zoneOf(grid, x, y)];
                --need;
            }
        }
    }
}

void forceFourWay(FacilityGrid& grid, ShapeCounts& counts, int zoneIndex) {
    const auto zi = static_cast<std::size_t>(zoneIndex);
    if (counts.Room4Amount[zi] >= 1) return;
    engine::logInfo("forcing a ROOM4 into zone " + formatInt(zoneIndex));
    int first = 0, last = 0;
    zoneRows(grid.height(), zoneIndex, first, last);
    for (int y = first; y <= last; ++y) {
        for (int x = 2; x <= grid.width() - 2; ++x) {
            if (grid.at(x, y) != 3) continue;
            // Each side: the new cell first, then the cells that must stay empty around it.
            const std::array<std::array<Cell, 4>, 4> sides{{
                {{{x + 1, y}, {x + 1, y + 1}, {x + 1, y - 1}, {x + 2, y}}},
                {{{x - 1, y}, {x - 1, y + 1}, {x - 1, y - 1}, {x - 2, y}}},
                {{{x, y + 1}, {x + 1, y + 1}, {x - 1, y + 1}, {x, y + 2}}},
                {{{x, y - 1}, {x + 1, y - 1}, {x - 1, y - 1}, {x, y - 2}}},
            }};
            for (const auto& side : sides) {
                if (!allEmpty(grid, {side[0], side[1], side[2], side[3]})) continue;
                // The top row is the start corridor's: the walk meets its first room
                // there and names it "start", so no other room may come before it.
                if (side[0].y >= grid.height() - 1) continue;
                grid.set(side[0].x, side[0].y, 1);
                grid.set(x, y, 4);
                engine::logInfo("ROOM4 forced into slot(" + slot(x, y));
                ++counts.Room4Amount[zi];
                --counts.Room3Amount[zi];
                // The new dead end may stand on a zone-border row; it opens only onto
                // this zone's four-way. Counted with the zone of its row, a heavy
                // four-way's dead end below the heavy zone would take the entrance
                // zone's first dead-end slot, Gate B's, and open a way to the gate that
                // passes no checkpoint.
                ++counts.Room1Amount[zoneOf(grid, side[0].x, side[0].y)];
                return;
            }
        }
    }
    engine::logInfo("Couldn't place ROOM4 in zone " + formatInt(zoneIndex));
}

void forceCorner(FacilityGrid& grid, ShapeCounts& counts, int zoneIndex) {
    const auto zi = static_cast<std::size_t>(zoneIndex);
    if (counts.Room2CAmount[zi] >= 1) return;
    engine::logInfo("forcing a ROOM2C into zone " + formatInt(zoneIndex));
    int first = 0, last = 0;
    zoneRows(grid.height(), zoneIndex, first, last);
    for (int y = first + 1; y <= last - 1; ++y) {
        for (int x = 3; x <= grid.width() - 3; ++x) {
            if (!grid.occupied(x, y)) continue;
            // The case is chosen by the first occupied side; only that case is tried.
            // (dx, dy) points from (x, y) to the new corner; the dead end goes off the
            // corner across that axis, on the lower side first.
            int dx = 0, dy = 0;
            if (grid.occupied(x - 1, y)) {
                dx = 1;
            } else if (grid.occupied(x + 1, y)) {
                dx = -1;
            } else if (grid.occupied(x, y - 1)) {
                dy = 1;
            } else if (grid.occupied(x, y + 1)) {
                dy = -1;
            } else {
                continue;
            }
            const int qx = dy != 0 ? 1 : 0, qy = dx != 0 ? 1 : 0;
            const Cell corner{x + dx, y + dy};
            if (!allEmpty(grid, {{x + qx, y + qy}, {x - qx, y - qy}, {x + 2 * dx, y + 2 * dy}})) continue;
            // A corner may only go into an empty cell: writing it over a room would
            // silently change that room's shape.
            if (grid.occupied(corner.x, corner.y)) continue;
            for (int sign : {-1, 1}) {
                const Cell end{corner.x + sign * qx, corner.y + sign * qy};
                const Cell beyond{end.x + sign * qx, end.y + sign * qy};
                const Cell beside{end.x + dx, end.y + dy};
                // The corner's side away from its dead end must be empty too, or the
                // corner comes out a three-way.
                const Cell opposite{corner.x - sign * qx, corner.y - sign * qy};
                if (!allEmpty(grid, {end, beyond, beside, opposite})) continue;
                grid.set(x, y, 2);
                grid.set(corner.x, corner.y, 2);
                grid.set(end.x, end.y, 1);
                engine::logInfo("ROOM2C forced into slot (" + slot(corner.x, corner.y));
                ++counts.Room2CAmount[zi];
                ++counts.Room2Amount[zi];
                return;
            }
        }
    }
    engine::logInfo("Couldn't place ROOM2C in zone " + formatInt(zoneIndex));
}

}  // namespace mapgen
