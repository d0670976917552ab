#include "mapgen/cellgrid/grid_layout.hpp"

#include <algorithm>
#include <cstdlib>

namespace mapgen {
namespace {

struct Hallway {
    int row;
    int first;  // both ends included
    int last;
};

Hallway layHallway(FacilityGrid& grid, int& x, int y, engine::Random& random) {
    const int w = grid.width();
    int width = random.range(10, 16);
    if (x > 0.6 * w) {
        width = -width;  // near the right edge the hallway runs to the left
    } else if (x > 0.4 * w) {
        x -= width / 2;  // near the middle it is centred on x
    }
    if (x + width > w - 3) {
        width = w - 3 - x;
    } else if (x + width < 2) {
        width = 2 - x;
    }
    int first = std::min(x, x + width);
    int last = first + std::abs(width);
    for (int i = first; i <= last; ++i) grid.set(i, y, 1);
    return {y, first, last};
}

// One branch attempt; returns its column when it reaches the next hallway.
int layBranch(FacilityGrid& grid, const Hallway& hall, int attempt, int height, engine::Random& random) {
    const int w = grid.width();
    const int y = hall.row;
    int c = random.range(hall.first, hall.last);
    c = std::max(std::min(c, w - 2), 2);
    // Branches of one layer stand at least two columns apart.
    while (grid.occupied(c, y - 1) || grid.occupied(c - 1, y - 1) || grid.occupied(c + 1, y - 1)) ++c;
    if (c >= hall.last) return -1;

    int h;
    if (attempt == 1) {
        // The first branch always leaves from an end of the hallway and reaches the next one.
        h = height;
        c = random.range(0, 3) == 1 ? hall.first : hall.last;
    } else {
        h = random.range(1, height + 1);
    }
    for (int r = y - h; r <= y; ++r) {
        bool crossesZone = zoneIndexOfRow(r, grid.height()) != zoneIndexOfRow(r + 1, grid.height());
        grid.set(c, r, crossesZone ? FacilityGrid::kBorder : 1);
    }
    return h == height ? c : -1;
}

}  // namespace

void layOutHallways(FacilityGrid& grid, engine::Random& random) {
    const int h = grid.height();
    int x = grid.width() / 2;
    grid.set(x, h - 2, 1);
    grid.set(x, h - 1, 1);

    int y = h - 2;
    int next = 0;
    while (true) {
        Hallway hall = layHallway(grid, x, y, random);
        int height = random.range(3, 5);
        if (y - height < 1) height = y - 1;
        int count = random.range(4, 6);
        // Keep every hallway row off the zone-border rows.
        if (zoneIndexOfRow(y - height, h) != zoneIndexOfRow(y - height + 1, h)) height -= 1;
        for (int attempt = 1; attempt <= count; ++attempt) {
            int column = layBranch(grid, hall, attempt, height, random);
            if (column >= 0) next = column;
        }
        y -= height;
        x = next;
        if (y <= 1) break;
    }
}

}  // namespace mapgen
