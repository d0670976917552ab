#pragma once
// The facility as a player who knows its map sees it: rooms joined by doors.
// A way over the mesh stops at the first shut door, so a walk across the
// facility is planned from door to door.
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "reading.hpp"

namespace autoplay {

// One door to go through: where to stand before it and where one is past it.
struct Passage {
    DoorSeen door;
    engine::Vec3 before;
    engine::Vec3 after;
};

// The doors from the room of one place to the room of another, in order;
// none when no doors join them (an empty list when they are one room).
std::optional<std::vector<Passage>> passagesBetween(const std::vector<RoomSeen>& rooms, const std::vector<DoorSeen>& doors,
                                                    engine::Vec3 from, engine::Vec3 to);

}  // namespace autoplay
