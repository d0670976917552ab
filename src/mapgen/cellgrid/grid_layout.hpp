#pragma once
#include "engine/core/random.hpp"
#include "mapgen/cellgrid/facility_grid.hpp"

namespace mapgen {

// Lays the start corridor, the hallways and their branches into an empty grid,
// top-down, and marks the cells where a branch crosses into the next zone. Every
// draw comes from `random` in a fixed order, so a seeded generator gives the same
// layout everywhere. Needs a grid of at least 18 by 18.
void layOutHallways(FacilityGrid& grid, engine::Random& random);

}  // namespace mapgen
