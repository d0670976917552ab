#pragma once
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace mapgen {

// The record of a room. The same type serves three roles: catalogue data on a
// room template, the cell record on the holder placed for a grid cell, and the
// record of the room chosen for that cell, placed under its holder.
class Rooms : public engine::Component {
public:
    std::string roomName;
    // Zone numbers (1..3) the template may be drawn in; 0 marks an empty slot.
    // On a holder, slot 0 holds the cell's zone number.
    std::array<int, 4> zone{};
    int x = 0;  // grid column
    int y = 0;  // always 0: rooms stand at height 0
    int z = 0;  // grid row
    int angle = 0;  // turn about the vertical axis; the overlap repair may push it past 360
    int Shape = 0;
    int Commonness = 0;
    bool Large = false;
    bool spawnOnce = false;
    bool DisableOverlapCheck = false;
    // The room's main mesh object, whose box decides overlaps.
    engine::Handle<engine::GameObject> obj;
};

// The generator's zone record; nothing else reads it.
struct Zone {
    std::array<int, 2> Transition{};
    bool HasCustomForest = false;
    bool HasCustomMT = false;
};

}  // namespace mapgen
