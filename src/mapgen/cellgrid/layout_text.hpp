#pragma once
#include <string>

#include "mapgen/cellgrid/facility_grid.hpp"
#include "mapgen/cellgrid/facility_layout.hpp"

namespace mapgen {

// The grid's values, top row first, one character per cell: '.' empty, '#' a
// zone-border cell, else the value itself (a neighbour count after the census).
std::string gridRows(const FacilityGrid& grid);

// A map for people who debug the generator: each row with its zone, each room by
// its shape and turn, then the named rooms in walk order.
std::string facilityMap(const FacilityLayout& layout);

}  // namespace mapgen
