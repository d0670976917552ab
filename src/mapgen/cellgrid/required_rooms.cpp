#include "mapgen/cellgrid/required_rooms.hpp"

#include <algorithm>
#include <array>

#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"

namespace mapgen {
namespace {

constexpr std::array<RequiredRoom, 8> kRequired{{
    {"room2ccont", ROOM2C, kEntranceZone},    // its lever unlocks both gates
    {"room079", ROOM1, kHeavyZone},           // the computer that unlocks the gates
    {"exit1", ROOM1, kEntranceZone},          // Gate B
    {"gateaentrance", ROOM1, kEntranceZone},  // Gate A
    {"room2nuke", ROOM2, kHeavyZone},         // the warhead decides Gate B's ending
    {"room106", ROOM1, kHeavyZone},           // its capture decides Gate A's ending
    {"checkpoint1", 0, kLightZone},
    {"checkpoint2", 0, kEntranceZone},
}};

}  // namespace

std::span<const RequiredRoom> requiredRooms() { return kRequired; }

std::vector<std::string> placeRequiredRooms(std::vector<PlannedRoom>& walk, RoomQueues& queues) {
    std::vector<std::string> unplaced;
    for (const RequiredRoom& required : kRequired) {
        bool present = std::any_of(walk.begin(), walk.end(), [&](const PlannedRoom& r) { return r.name == required.name; });
        if (present) continue;
        // The cell must lie in the room's zone both as placed and as counted: a dead
        // end on a zone-border row is placed in the zone of its row but belongs to
        // the zone of the room it hangs from.
        auto free = std::find_if(walk.begin(), walk.end(), [&](const PlannedRoom& r) {
            return required.shape != 0 && !r.checkpoint && !r.name && r.shape == required.shape && r.zone == required.zone &&
                   r.queueZone == required.zone;
        });
        if (free == walk.end()) {
            unplaced.emplace_back(required.name);
            continue;
        }
        free->name = std::string(required.name);
        queues.fix(required.name, free->shape, free->slot);
        engine::logInfo(std::string(required.name) + " was left out; placed on the free cell (" +
                        engine::text::formatInt(free->x) + ", " + engine::text::formatInt(free->y) + ")");
    }
    return unplaced;
}

}  // namespace mapgen
