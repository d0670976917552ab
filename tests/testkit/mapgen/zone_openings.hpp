#pragma once
// Where a layout lets a player from one zone into another past no checkpoint. A
// room belongs to the zone whose section of the named-room queues its slot lies
// in: that decides which zone's named rooms it can hold.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mapgen/cellgrid/facility_layout.hpp"
#include "mapgen/cellgrid/required_rooms.hpp"

namespace mapgen {

// Zone number (1..3) of the section of a shape's queue that a slot lies in; 0
// past the last section.
inline int sectionZoneOf(const ShapeCounts& counts, int shape, int slot) {
    int end = 0;
    for (int zone = 0; zone < 3; ++zone) {
        end += counts.of(shape)[static_cast<std::size_t>(zone)];
        if (slot < end) return zone + 1;
    }
    return 0;
}

// One line per fault: two rooms of different zones side by side, or a room the
// story needs standing in another zone than its own. Empty when there is none.
inline std::vector<std::string> zoneOpenings(const FacilityLayout& layout) {
    static constexpr std::array<const char*, 4> kZones{"no", "the light", "the heavy", "the entrance"};
    auto at = [](std::pair<int, int> cell) { return "(" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + ")"; };

    std::map<std::pair<int, int>, int> zoneAt;
    for (const PlannedRoom& room : layout.walk)
        if (!room.checkpoint) zoneAt[{room.x, room.y}] = sectionZoneOf(layout.counts, room.shape, room.slot);

    std::vector<std::string> faults;
    for (const auto& [cell, zone] : zoneAt) {
        for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}}) {
            const std::pair<int, int> side{cell.first + dx, cell.second + dy};
            auto other = zoneAt.find(side);
            if (other == zoneAt.end() || other->second == zone) continue;
            faults.push_back(at(cell) + " of " + kZones[static_cast<std::size_t>(zone)] + " zone opens onto " + at(side) +
                             " of " + kZones[static_cast<std::size_t>(other->second)] + " zone");
        }
    }
    for (const RequiredRoom& required : requiredRooms()) {
        if (required.shape == 0) continue;
        for (const PlannedRoom& room : layout.walk) {
            if (room.name != required.name) continue;
            const int zone = zoneAt[{room.x, room.y}];
            if (zone != required.zone)
                faults.push_back(std::string(required.name) + " at " + at({room.x, room.y}) + " stands in " +
                                 kZones[static_cast<std::size_t>(zone)] + " zone");
        }
    }
    return faults;
}

}  // namespace mapgen
