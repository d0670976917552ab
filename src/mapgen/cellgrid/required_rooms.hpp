#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mapgen/cellgrid/placement_walk.hpp"
#include "mapgen/cellgrid/room_queues.hpp"

namespace mapgen {

// A room without which the run cannot be won or cannot reach every ending.
struct RequiredRoom {
    std::string_view name;
    int shape;  // 0: a checkpoint, which only a zone-border cell can hold
    int zone;   // zone number
};

std::span<const RequiredRoom> requiredRooms();

// Puts each required room that the walk would not meet onto the first unnamed
// cell of its shape and zone, in walk order, and into that cell's queue slot.
// Returns the names that found no such cell.
std::vector<std::string> placeRequiredRooms(std::vector<PlannedRoom>& walk, RoomQueues& queues);

}  // namespace mapgen
