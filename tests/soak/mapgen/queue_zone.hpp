#pragma once
#include <cstddef>

#include "mapgen/cellgrid/facility_grid.hpp"

namespace mapgen {

// The zone index whose section of the named-room queues a room's slot comes from:
// the zone of its row, but for a room on a zone-border row hanging from a room of
// the zone above, which it belongs to (it is reached only from there).
inline std::size_t queueZoneOf(const FacilityGrid& grid, int x, int y) {
    const int own = zoneIndexOfRow(y, grid.height());
    const int above = zoneIndexOfRow(y + 1, grid.height());
    return static_cast<std::size_t>(above != own && grid.occupied(x, y + 1) ? above : own);
}

}  // namespace mapgen
