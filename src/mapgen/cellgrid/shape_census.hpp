#pragma once
#include <array>

#include "mapgen/cellgrid/facility_grid.hpp"

namespace mapgen {

// Rooms of each shape per zone index (0 light, 1 heavy, 2 entrance).
struct ShapeCounts {
    std::array<int, 3> Room1Amount{};
    std::array<int, 3> Room2Amount{};
    std::array<int, 3> Room2CAmount{};
    std::array<int, 3> Room3Amount{};
    std::array<int, 3> Room4Amount{};

    // The counts of one shape code.
    std::array<int, 3>& of(int shape);
    const std::array<int, 3>& of(int shape) const;
    int total(int shape) const;

    bool operator==(const ShapeCounts&) const = default;
};

// Shape code of an occupied corridor cell from its neighbours; 0 for an empty
// cell, a zone-border cell or one without neighbours.
int shapeOfCell(const FacilityGrid& grid, int x, int y);

// Writes every corridor cell's neighbour count into it and counts the shapes,
// each in the zone `countedZoneOfCell` gives it.
ShapeCounts takeCensus(FacilityGrid& grid);

// The three steps below keep `counts` in step with the cells they change, counted
// the same way. These are the counts the named-room queues are cut by.

// Gives every zone at least five dead ends where the grid allows it.
void addDeadEnds(FacilityGrid& grid, ShapeCounts& counts);

// Adds one four-way room to a zone that has none, then one corner to a zone
// that has none, each where the grid allows it, with the log lines that tell
// what was forced where. A forced shape keeps its shape: nothing added later
// touches it but the cells it was joined to.
void forceFourWay(FacilityGrid& grid, ShapeCounts& counts, int zoneIndex);
void forceCorner(FacilityGrid& grid, ShapeCounts& counts, int zoneIndex);

}  // namespace mapgen
