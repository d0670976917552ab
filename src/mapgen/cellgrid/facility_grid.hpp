#pragma once
#include <vector>

namespace mapgen {

// The layout grid: (width + 1) x (height + 1) cells indexed [column, row], rows
// counted from the bottom. 0 is empty, 255 a zone-border cell, anything else a
// corridor cell (after the census, its neighbour count). Reads outside the grid
// give 0 and writes there are dropped, so searches near the edge need no guards.
class FacilityGrid {
public:
    static constexpr int kBorder = 255;

    FacilityGrid() = default;
    FacilityGrid(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    int at(int x, int y) const;
    void set(int x, int y, int value);
    bool occupied(int x, int y) const { return at(x, y) != 0; }

    // Occupied cells among the four sides; a zone-border cell counts.
    int neighbours(int x, int y) const;
    // Both sides of one axis occupied.
    bool straight(int x, int y) const;

    bool operator==(const FacilityGrid&) const = default;

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x <= width_ && y <= height_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<int> cells_;
};

// Zone index (0 light, 1 heavy, 2 entrance) of a grid row, computed in single
// precision as the layout has always done.
int zoneIndexOfRow(int row, int height);

// Zone number (1..3) the placement walk gives a row. Differs from the zone index
// on the heavy zone's top row, where the checkpoints stand: the walk counts that
// row as light.
int walkZoneOfRow(int row, int height);

// Zone index a corridor cell (not a zone-border cell) is counted in, which is
// also the zone whose section of the named-room queues its slot comes from. A
// dead end belongs to the zone of the room it hangs from: on a zone-border row
// that is not the zone of its own row, and the room is reached only from there.
// Every other cell belongs to the zone of its row, and so does a dead end hanging
// from a zone-border cell.
int countedZoneOfCell(const FacilityGrid& grid, int x, int y);

}  // namespace mapgen
