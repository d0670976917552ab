#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "mapgen/cellgrid/shape_census.hpp"

namespace mapgen {

// The named-room queues: one row of slots per shape code. The placement walk
// gives the n-th room of a shape the name in slot n of that shape's row; an empty
// slot gives an unnamed room, picked by weight.
class RoomQueues {
public:
    RoomQueues() = default;
    explicit RoomQueues(int maxRooms);

    int MaxRooms() const { return maxRooms_; }
    // The name in a slot, empty when the slot holds none or lies outside the queue.
    const std::string& at(int shape, int slot) const;
    bool holds(int shape, int slot) const { return !at(shape, slot).empty(); }

    // Writes a name into a slot, replacing what it holds.
    void fix(std::string_view name, int shape, int slot);
    // Puts a name into the first free slot from `pos` on, wrapping once to `min`;
    // false (and a log line) when the section is empty or full.
    bool SetRoom(std::string_view name, int shape, int pos, int min, int max);

    bool operator==(const RoomQueues&) const = default;

private:
    std::string* slotAt(int shape, int slot);

    int maxRooms_ = 0;
    std::vector<std::string> slots_;  // 6 rows of maxRooms_ slots
};

// Queue length for a grid width and the shape counts.
int queueLength(int width, const ShapeCounts& counts);

// Fills the queues with the facility's named rooms, zone by zone, each at its
// share of the way through its zone's section. `storageShare` is the one random
// draw of this phase, in [0.2, 0.8].
void queueNamedRooms(RoomQueues& queues, const ShapeCounts& counts, float storageShare);

}  // namespace mapgen
