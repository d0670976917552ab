#pragma once
#include <optional>
#include <string>
#include <vector>

#include "mapgen/cellgrid/facility_grid.hpp"
#include "mapgen/cellgrid/room_queues.hpp"
#include "mapgen/cellgrid/shape_census.hpp"

namespace mapgen {

// How a planned room is turned once placed.
enum class Turn {
    Fixed,     // by `angle`
    Drawn,     // a straight room: one draw in [0, 3) gives `angleOnOne` for 1, else `angle`
    Unturned,  // left as placed: neither its angle nor its rotation is written
};

// One room the placement walk will place, in walk order.
struct PlannedRoom {
    int x = 0;
    int y = 0;
    int zone = 0;       // zone number 1..3 the room is placed in
    int queueZone = 0;  // zone number whose section of the queues its slot comes from
    int shape = 0;
    std::optional<std::string> name;
    Turn turn = Turn::Unturned;
    int angle = 0;
    int angleOnOne = 0;
    bool checkpoint = false;  // on a zone-border cell; takes no queue slot
    int slot = -1;            // the queue slot the room takes

    bool operator==(const PlannedRoom&) const = default;
};

// Walks the grid from the top row down, as placement does, and decides each
// occupied cell's shape, turn and queued name from its occupied neighbours. A
// room takes the next slot of its zone's section of its shape's queue, the
// sections cut by `counts`.
std::vector<PlannedRoom> planWalk(const FacilityGrid& grid, const ShapeCounts& counts, const RoomQueues& queues);

// The sides a room of a shape opens to before it is turned, and after a turn:
// bit 0 left (-x), 1 right (+x), 2 up (+z), 3 down (-z).
enum Side : unsigned { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };
unsigned unturnedOpenings(int shape);
unsigned turnOpenings(unsigned sides, int angle);
// The sides of a cell with an occupied neighbour.
unsigned occupiedSides(const FacilityGrid& grid, int x, int y);

}  // namespace mapgen
