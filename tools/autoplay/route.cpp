#include "route.hpp"

#include <cmath>
#include <deque>
#include <limits>

namespace autoplay {

namespace {

// A door joins the two rooms whose middles are nearest it, when they are within this.
constexpr float kDoorToRoomMiddle = 16;
// Where to stand before and after a doorway, from its middle.
constexpr float kPassageStep = 1.6f;

float level(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::size_t roomOf(const std::vector<RoomSeen>& rooms, engine::Vec3 p) {
    std::size_t best = rooms.size();
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (level(rooms[i].at, p) < nearest) {
            nearest = level(rooms[i].at, p);
            best = i;
        }
    return best;
}

// The two rooms a door joins; the second is rooms.size() when it has one side only.
std::pair<std::size_t, std::size_t> joined(const std::vector<RoomSeen>& rooms, const DoorSeen& door) {
    std::size_t first = rooms.size(), second = rooms.size();
    float a = kDoorToRoomMiddle, b = kDoorToRoomMiddle;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const float d = level(rooms[i].at, door.at);
        if (d < a) {
            second = first;
            b = a;
            first = i;
            a = d;
        } else if (d < b) {
            second = i;
            b = d;
        }
    }
    return {first, second};
}

}  // namespace

std::optional<std::vector<Passage>> passagesBetween(const std::vector<RoomSeen>& rooms, const std::vector<DoorSeen>& doors,
                                                    engine::Vec3 from, engine::Vec3 to) {
    const std::size_t start = roomOf(rooms, from), goal = roomOf(rooms, to);
    if (start >= rooms.size() || goal >= rooms.size()) return std::nullopt;
    if (start == goal) return std::vector<Passage>{};
    // Breadth first over the rooms: the fewest doors.
    std::vector<std::pair<std::size_t, std::size_t>> sides;
    for (const DoorSeen& door : doors) sides.push_back(door.elevator ? std::pair{rooms.size(), rooms.size()} : joined(rooms, door));
    std::vector<std::size_t> cameBy(rooms.size(), doors.size());  // the door each room was first reached through
    std::vector<bool> seen(rooms.size(), false);
    std::deque<std::size_t> queue{start};
    seen[start] = true;
    while (!queue.empty() && !seen[goal]) {
        const std::size_t room = queue.front();
        queue.pop_front();
        for (std::size_t d = 0; d < doors.size(); ++d) {
            const auto [a, b] = sides[d];
            if (a >= rooms.size() || b >= rooms.size() || (a != room && b != room)) continue;
            const std::size_t next = a == room ? b : a;
            if (seen[next]) continue;
            seen[next] = true;
            cameBy[next] = d;
            queue.push_back(next);
        }
    }
    if (!seen[goal]) return std::nullopt;
    std::vector<Passage> out;
    for (std::size_t room = goal; room != start;) {
        const DoorSeen& door = doors[cameBy[room]];
        const auto [a, b] = sides[cameBy[room]];
        const std::size_t previous = a == room ? b : a;
        const float side = engine::dot(rooms[previous].at - door.at, door.across) > 0 ? 1.0f : -1.0f;
        out.insert(out.begin(), Passage{door, door.at + door.across * (kPassageStep * side),
                                        door.at - door.across * (kPassageStep * side)});
        room = previous;
    }
    return out;
}

}  // namespace autoplay
