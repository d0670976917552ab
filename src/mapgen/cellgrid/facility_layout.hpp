#pragma once
#include <vector>

#include "engine/core/random.hpp"
#include "mapgen/cellgrid/facility_grid.hpp"
#include "mapgen/cellgrid/placement_walk.hpp"
#include "mapgen/cellgrid/room_queues.hpp"
#include "mapgen/cellgrid/shape_census.hpp"

namespace mapgen {

// Everything the generator decides before it places a single room.
struct FacilityLayout {
    int seed = 0;  // the seed this layout was made from: the player's, or one derived from it
    FacilityGrid MapTemp;
    ShapeCounts counts;
    RoomQueues MapRoom;
    std::vector<PlannedRoom> walk;
};

// The smallest grid the layout's constants work for, and a cap that keeps a bad
// scene value from allocating without bound.
inline constexpr int kMinMapSize = 18;
inline constexpr int kMaxMapSize = 512;

// Lays out the grid, counts and forces shapes, fills the named-room queues and
// plans the walk, from one seed; `random` is seeded with it. When a room the story
// needs finds no cell, the layout is made again from a seed derived from the first,
// so one seed always yields one facility. The size must lie within the limits above.
FacilityLayout layOutFacility(int seed, int width, int height, engine::Random& random);

// The seed tried after `attempt` failed layouts of `seed`.
int derivedSeed(int seed, int attempt);

}  // namespace mapgen
