#pragma once
#include <compare>
#include <deque>
#include <functional>
#include <map>

#include "engine/core/random.hpp"

namespace mapgen {

// A cell position of the grid walk, in whole cells.
struct GridPoint {
    int x = 0;
    int y = 0;
    auto operator<=>(const GridPoint&) const = default;
    GridPoint operator+(GridPoint o) const { return {x + o.x, y + o.y}; }
};

// One used cell of the walk and which of its sides lead to another used cell.
struct GridRoomCell {
    GridRoomCell(GridPoint position, int type) : gridPosition(position), type(type) {}

    GridPoint gridPosition;
    bool up = false;     // a used cell at y + 1
    bool down = false;   // at y - 1
    bool left = false;   // at x - 1
    bool right = false;  // at x + 1
    int type = 0;        // 1 for the start cell
};

// The random walk that lays out one zone: a start cell at the origin, then one
// cell at a time next to a used one, preferring places that touch a single used
// cell. The grid spans -halfWidth <= x < halfWidth, -halfHeight <= y < halfHeight.
//
// The grid is kept sparse: a walk of a few dozen cells on a grid of millions of
// entries stores only its cells, and visiting the map in (x, y) order is the
// column-by-column order of a full grid.
class GridWalk {
public:
    static constexpr int kStartType = 1;
    static constexpr int kSearchTries = 100;
    static constexpr int kReportedTries = 50;

    GridWalk(int halfWidth, int halfHeight) : halfWidth(halfWidth), halfHeight(halfHeight) {}

    int halfWidth;
    int halfHeight;
    std::map<GridPoint, GridRoomCell> cellGrid;
    std::deque<GridPoint> usedPositions;  // newest first

    // Places the start cell and then roomCount - 1 more; calls lastStep at the
    // start of the last step. A walk whose grid is full ends early with a logged
    // error, and lastStep is called then. False when it ended early.
    // The start cell must lie inside the grid (both half sizes at least 1).
    bool WalkCells(int roomCount, engine::Random& random, const std::function<void()>& lastStep);

    // A free position inside the grid next to a randomly drawn used cell.
    // Only call it while hasFreeNeighbour() holds.
    GridPoint PickFreeNeighbour(engine::Random& random) const;
    // As PickFreeNeighbour, from a used cell with at most one used neighbour
    // when one turns up within 100 index draws.
    GridPoint PickSparseNeighbour(engine::Random& random) const;
    // How many of the four positions next to p are used.
    int CountUsedNeighbours(GridPoint p) const;
    // Sets every cell's four side flags from its neighbours.
    void MarkOpenSides();

    bool inside(GridPoint p) const;
    bool used(GridPoint p) const { return cellGrid.contains(p); }
    // Whether some used cell still has a free position inside the grid beside it.
    bool hasFreeNeighbour() const;
    void addCell(GridPoint p, int type);
    // Step `index` of a walk of roomCount cells: one more cell beside the used
    // ones, a crowded place kept only on the step's keep chance. False, with a
    // logged error, when the grid is full.
    bool step(int index, int roomCount, engine::Random& random);

private:
    GridPoint drawBase(engine::Random& random) const;
    GridPoint drawStep(GridPoint base, engine::Random& random) const;
};

}  // namespace mapgen
