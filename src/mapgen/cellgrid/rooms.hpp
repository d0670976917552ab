#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "mapgen/api/room_record.hpp"

namespace mapgen {

// The record of a room. The same type serves three roles: catalogue data on a
// room template, the cell record on the holder placed for a grid cell, and the
// record of the room chosen for that cell, placed under its holder.
class Rooms : public engine::Component, public RoomRecord {
public:
    int x = 0;  // grid column
    int y = 0;  // always 0: rooms stand at height 0
    int z = 0;  // grid row
    int angle = 0;  // turn about the vertical axis; the overlap repair may push it past 360
    std::string roomName;
    // Zone numbers (1..3) the template may be drawn in; 0 marks an empty slot.
    // On a holder, slot 0 holds the cell's zone number.
    std::array<int, 4> zone{};
    int Shape = 0;
    int Commonness = 0;
    bool spawnOnce = false;
    bool Large = false;
    bool DisableOverlapCheck = false;
    // The room's main mesh object, whose box decides overlaps.
    engine::Handle<engine::GameObject> obj;

    // What a room template sets; the grid position, the turn and the mesh are the generator's.
    static constexpr std::array<std::string_view, 7> kTemplateValues{
        "roomName", "zone", "Shape", "Commonness", "spawnOnce", "Large", "DisableOverlapCheck"};
    // What a holder takes from the room chosen for its cell.
    static constexpr std::array<std::string_view, 4> kHolderValues{"Shape", "Commonness", "Large",
                                                                   "DisableOverlapCheck"};

    void describeFields(engine::FieldTable& f) const override;
    engine::Component& addBlankTo(engine::GameObject& object) const override;
};

// The generator's zone record; nothing else reads it.
struct Zone {
    std::array<int, 2> Transition{};
    bool HasCustomForest = false;
    bool HasCustomMT = false;
};

}  // namespace mapgen
