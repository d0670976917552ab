/*
 * Stores the named-room queues and fills them from the shape counts. Each shape's row is cut into
 * a light, a heavy and an entrance section, as long as that zone's count of the shape.
 * queueNamedRooms turns each share into a slot inside a section, then either writes it outright
 * with fix or probes for a free slot with SetRoom. The order of its calls therefore decides who
 * gets a contested slot.
 */
#include "mapgen/cellgrid/room_queues.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/log.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"

namespace mapgen {
namespace {

// Shape codes 1 to 5 index the rows directly, which leaves row 0 without a shape.
constexpr int kShapeRows = 6;

// The count turned into a float, times a single-precision share, rounded down.
int share(int count, float part) { return static_cast<int>(std::floor(static_cast<float>(count) * part)); }

// at returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNone;

}  // namespace

// A negative length becomes 0 before it is cast to an unsigned size; every slot then lies outside
// the queue.
RoomQueues::RoomQueues(int maxRooms)
    : maxRooms_(std::max(maxRooms, 0)), slots_(static_cast<std::size_t>(kShapeRows) * static_cast<std::size_t>(maxRooms_)) {}

std::string* RoomQueues::slotAt(int shape, int slot) {
    if (shape < 0 || shape >= kShapeRows || slot < 0 || slot >= maxRooms_) return nullptr;
    // Rows lie end to end: with 49 slots per row, shape 3, slot 2 is element 149.
    return &slots_[static_cast<std::size_t>(shape) * static_cast<std::size_t>(maxRooms_) + static_cast<std::size_t>(slot)];
}

const std::string& RoomQueues::at(int shape, int slot) const {
    // The cast is harmless here because slotAt only computes an address and at hands it out as
    // const.
    const std::string* s = const_cast<RoomQueues*>(this)->slotAt(shape, slot);
    return s ? *s : kNone;
}

void RoomQueues::fix(std::string_view name, int shape, int slot) {
    if (std::string* s = slotAt(shape, slot)) {
        *s = name;
    } else {
        engine::logWarning("Slot " + std::to_string(slot) + " for " + std::string(name) + " lies outside the room queue");
    }
}

bool RoomQueues::SetRoom(std::string_view name, int shape, int pos, int min, int max) {
    if (max < min) {
        engine::logInfo("Can't place " + std::string(name));
        return false;
    }
    // Probe from pos to max, then once more from min. (Restarting one past min,
    // as the queues once did, dropped rooms while slot min was still free.)
    for (int pass = 0; pass < 2; ++pass) {
        // The second condition tries pos once even when it lies past max. A pos below min is tried
        // as well, since min only bounds the second pass.
        for (int p = pass == 0 ? pos : min; p <= max || (pass == 0 && p == pos); ++p) {
            std::string* s = slotAt(shape, p);
            if (s && s->empty()) {
                *s = name;
                return true;
            }
        }
    }
    engine::logInfo("couldn't place " + std::string(name));
    return false;
}

int queueLength(int width, const ShapeCounts& counts) {
    // Width 18 gives 990 / 20 = 49. The loop raises this where needed so that each row is longer
    // than its shape's total count.
    int length = width * 55 / 20;
    for (int shape = ROOM1; shape <= ROOM4; ++shape) length = std::max(length, counts.total(shape) + 1);
    return length;
}

// With dead-end counts 5, 6 and 5 the sections are slots 0 to 4, 5 to 10 and 11 to 15. room079
// then starts probing at 5 + floor(6 * 0.15) = 5.
void queueNamedRooms(RoomQueues& q, const ShapeCounts& counts, float storageShare) {
    const auto& r1 = counts.Room1Amount;
    const auto& r2 = counts.Room2Amount;
    const auto& r2c = counts.Room2CAmount;
    const auto& r3 = counts.Room3Amount;
    const auto& r4 = counts.Room4Amount;

    // Light zone.
    q.fix("start", ROOM1, 0);
    // Slot 0 is already taken by "start", so probes move past it. With five dead ends roompj aims
    // at 0 and gets 1, 914 aims at 1 and gets 2, and room1archive aims at 2 and gets 3.
    for (auto [name, part] : {std::pair{"roompj", 0.1f}, {"914", 0.3f}, {"room1archive", 0.5f}, {"room205", 0.6f}})
        q.SetRoom(name, ROOM1, share(r1[0], part), 1, r1[0] - 1);
    q.fix("lockroom", ROOM2C, 0);
    q.fix("room2closets", ROOM2, 0);
    for (auto [name, part] : {std::pair{"room2testroom2", 0.1f}, {"room2zevs", 0.2f}, {"room2storage", 0.3f},
                              {"room2gw_b", 0.4f}, {"room2sl", 0.5f}, {"room012", 0.55f}, {"room2zevs2", 0.6f},
                              {"room1123", 0.7f}, {"room2elevator", 0.85f}})
        q.SetRoom(name, ROOM2, share(r2[0], part), 1, r2[0] - 1);
    q.fix("room3storage", ROOM3, share(r3[0], storageShare));
    q.fix("room1162", ROOM2C, share(r2c[0], 0.5f));
    q.fix("room4info", ROOM4, share(r4[0], 0.3f));

    // Heavy zone.
    for (auto [name, part] : {std::pair{"room079", 0.15f}, {"room106", 0.3f}, {"008", 0.4f}, {"room035", 0.5f}, {"coffin", 0.7f}})
        q.SetRoom(name, ROOM1, r1[0] + share(r1[1], part), r1[0], r1[0] + r1[1] - 1);
    // Written before the loop below, whose probes then find this slot taken and go around it.
    q.fix("room2nuke", ROOM2, r2[0] + share(r2[1], 0.1f));
    for (auto [name, part] : {std::pair{"room2tunnel", 0.25f}, {"room049", 0.4f}, {"room2shaft", 0.6f}, {"testroom", 0.7f},
                              {"room2servers", 0.9f}})
        q.SetRoom(name, ROOM2, r2[0] + share(r2[1], part), r2[0], r2[0] + r2[1] - 1);
    q.fix("room513", ROOM3, r3[0] + share(r3[1], 0.3f));
    q.fix("room966", ROOM3, r3[0] + share(r3[1], 0.6f));
    q.fix("room2cpit", ROOM2C, r2c[0] + share(r2c[1], 0.5f));

    // Entrance zone.
    const int e1 = r1[0] + r1[1], e2 = r2[0] + r2[1], e2c = r2c[0] + r2c[1], e3 = r3[0] + r3[1];
    // With five entrance dead ends exit1 gets the section's first slot, as 5 * 0.1 rounds down to
    // 0. The minimum of e1 + 1 keeps a wrapped probe from starting there.
    for (auto [name, part] : {std::pair{"exit1", 0.1f}, {"gateaentrance", 0.3f}, {"room1lifts", 0.5f}})
        q.SetRoom(name, ROOM1, e1 + share(r1[2], part), e1 + 1, e1 + r1[2] - 1);
    q.fix("room2poffices", ROOM2, e2 + share(r2[2], 0.1f));
    for (auto [name, part] : {std::pair{"room2cafeteria", 0.2f}, {"room2sroom", 0.3f}, {"room2servers2", 0.4f},
                              {"room2offices", 0.45f}, {"room2offices4", 0.5f}, {"room860", 0.6f}, {"medibay", 0.7f},
                              {"room2poffices2", 0.8f}, {"room2offices2", 0.9f}})
        q.SetRoom(name, ROOM2, e2 + share(r2[2], part), e2, e2 + r2[2] - 1);
    q.fix("room2ccont", ROOM2C, e2c);
    q.fix("lockroom2", ROOM2C, e2c + 1);
    q.fix("room3servers", ROOM3, e3 + share(r3[2], 0.3f));
    q.fix("room3servers2", ROOM3, e3 + share(r3[2], 0.7f));
    q.fix("room3offices", ROOM3, e3 + share(r3[2], 0.5f));
}

}  // namespace mapgen
