/*
 * Stores the layout cells in one flat vector and sorts rows into zones. Reads and writes pass the
 * same bounds check, so the neighbour tests see cells beyond the edge as empty. The two row
 * functions cut the height into thirds separately, and the counted zone follows the index one.
 */
#include "mapgen/cellgrid/facility_grid.hpp"

#include <algorithm>
#include <cmath>

#include "mapgen/cellgrid/room_shapes.hpp"

namespace mapgen {

// Column `width` and row `height` are valid too, so an 18 by 18 grid holds 361 cells.
FacilityGrid::FacilityGrid(int width, int height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(height + 1), 0) {}

int FacilityGrid::at(int x, int y) const {
    if (!inside(x, y)) return 0;
    return cells_[static_cast<std::size_t>(x) * static_cast<std::size_t>(height_ + 1) + static_cast<std::size_t>(y)];
}

void FacilityGrid::set(int x, int y, int value) {
    if (!inside(x, y)) return;
    cells_[static_cast<std::size_t>(x) * static_cast<std::size_t>(height_ + 1) + static_cast<std::size_t>(y)] = value;
}

int FacilityGrid::neighbours(int x, int y) const {
    return int(occupied(x + 1, y)) + int(occupied(x - 1, y)) + int(occupied(x, y + 1)) + int(occupied(x, y - 1));
}

bool FacilityGrid::straight(int x, int y) const {
    return (occupied(x - 1, y) && occupied(x + 1, y)) || (occupied(x, y - 1) && occupied(x, y + 1));
}

int zoneIndexOfRow(int row, int height) {
    // Row 0 gives exactly 3, hence the cap at 2. With height 18, row 13 gives 5 / 18 * 3 = 0.83,
    // so index 0.
    float share = static_cast<float>(height - row) / static_cast<float>(height) * 3.0f;
    return std::min(static_cast<int>(std::floor(share)), 2);
}

int walkZoneOfRow(int row, int height) {
    // With height 18, rows up to 6 are entrance, 7 to 11 heavy, and 12 upwards light.
    if (row <= height / 3) return kEntranceZone;
    if (row >= height * 0.6666666666666666) return kLightZone;
    return kHeavyZone;
}

int countedZoneOfCell(const FacilityGrid& grid, int x, int y) {
    if (grid.neighbours(x, y) == 1) {
        // Only a room above or below stands in another row. A zone-border cell is
        // counted in no zone: a dead end beyond it lies in its own row's zone.
        for (int row : {y + 1, y - 1})
            if (grid.occupied(x, row) && grid.at(x, row) != FacilityGrid::kBorder) return zoneIndexOfRow(row, grid.height());
    }
    return zoneIndexOfRow(y, grid.height());
}

}  // namespace mapgen
