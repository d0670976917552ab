#include "mapgen/cellgrid/placement_walk.hpp"

#include <array>

#include "mapgen/cellgrid/room_shapes.hpp"

namespace mapgen {
namespace {

struct Orientation {
    int shape;
    Turn turn;
    int angle;
    int angleOnOne;
};

// Every room is turned so that its unturned openings land on the occupied
// neighbours; arrangements equal to the unturned openings are left alone.
std::optional<Orientation> orient(unsigned sides) {
    const bool l = sides & kLeft, r = sides & kRight, u = sides & kUp, d = sides & kDown;
    switch (int(l) + int(r) + int(u) + int(d)) {
        case 1:
            if (u) return Orientation{ROOM1, Turn::Fixed, 180, 0};
            if (l) return Orientation{ROOM1, Turn::Fixed, 90, 0};
            if (r) return Orientation{ROOM1, Turn::Fixed, 270, 0};
            return Orientation{ROOM1, Turn::Fixed, 0, 0};
        case 2:
            if (l && r) return Orientation{ROOM2, Turn::Drawn, 90, 270};
            if (u && d) return Orientation{ROOM2, Turn::Drawn, 0, 180};
            if (l && u) return Orientation{ROOM2C, Turn::Fixed, 180, 0};
            if (r && u) return Orientation{ROOM2C, Turn::Fixed, 270, 0};
            if (l && d) return Orientation{ROOM2C, Turn::Fixed, 90, 0};
            return Orientation{ROOM2C, Turn::Unturned, 0, 0};
        case 3:
            if (!d) return Orientation{ROOM3, Turn::Fixed, 180, 0};
            if (!l) return Orientation{ROOM3, Turn::Fixed, 270, 0};
            if (!r) return Orientation{ROOM3, Turn::Fixed, 90, 0};
            return Orientation{ROOM3, Turn::Unturned, 0, 0};
        case 4:
            return Orientation{ROOM4, Turn::Unturned, 0, 0};
        default:
            return std::nullopt;
    }
}

}  // namespace

unsigned occupiedSides(const FacilityGrid& grid, int x, int y) {
    return (grid.occupied(x - 1, y) ? kLeft : 0u) | (grid.occupied(x + 1, y) ? kRight : 0u) |
           (grid.occupied(x, y + 1) ? kUp : 0u) | (grid.occupied(x, y - 1) ? kDown : 0u);
}

unsigned unturnedOpenings(int shape) {
    switch (shape) {
        case ROOM1: return kDown;
        case ROOM2: return kUp | kDown;
        case ROOM2C: return kRight | kDown;
        case ROOM3: return kLeft | kRight | kDown;
        case ROOM4: return kLeft | kRight | kUp | kDown;
        default: return 0;
    }
}

unsigned turnOpenings(unsigned sides, int angle) {
    int quarters = ((angle / 90) % 4 + 4) % 4;
    for (int i = 0; i < quarters; ++i) {
        // A quarter turn moves up to right, right to down, down to left, left to up.
        unsigned turned = 0;
        if (sides & kUp) turned |= kRight;
        if (sides & kRight) turned |= kDown;
        if (sides & kDown) turned |= kLeft;
        if (sides & kLeft) turned |= kUp;
        sides = turned;
    }
    return sides;
}

std::vector<PlannedRoom> planWalk(const FacilityGrid& grid, const ShapeCounts& counts, const RoomQueues& queues) {
    std::vector<PlannedRoom> plan;
    // Next queue slot per shape and zone. The walk does not meet a zone's rooms all
    // before the next zone's: a zone-border row can hold dead ends of the zones on
    // both sides. Taking slots in walk order would hand one zone's named room to a
    // room of the other, which opens onto it without a checkpoint.
    std::array<std::array<int, 3>, 6> next{};
    for (int shape = ROOM1; shape <= ROOM4; ++shape) {
        const auto& amounts = counts.of(shape);
        next[static_cast<std::size_t>(shape)] = {0, amounts[0], amounts[0] + amounts[1]};
    }
    const int h = grid.height();
    for (int y = h - 1; y >= 1; --y) {
        const int zone = walkZoneOfRow(y, h);
        for (int x = 1; x <= grid.width() - 2; ++x) {
            const int value = grid.at(x, y);
            if (value == 0) continue;
            PlannedRoom room;
            room.x = x;
            room.y = y;
            room.zone = zone;
            if (value == FacilityGrid::kBorder) {
                room.shape = ROOM2;
                room.name = y > h / 2 ? "checkpoint1" : "checkpoint2";
                room.checkpoint = true;
                plan.push_back(std::move(room));
                continue;
            }
            auto o = orient(occupiedSides(grid, x, y));
            if (!o) continue;
            room.shape = o->shape;
            room.turn = o->turn;
            room.angle = o->angle;
            room.angleOnOne = o->angleOnOne;
            const int counted = countedZoneOfCell(grid, x, y);
            room.queueZone = counted + 1;
            room.slot = next[static_cast<std::size_t>(o->shape)][static_cast<std::size_t>(counted)]++;
            if (const std::string& name = queues.at(room.shape, room.slot); !name.empty()) room.name = name;
            plan.push_back(std::move(room));
        }
    }
    return plan;
}

}  // namespace mapgen
