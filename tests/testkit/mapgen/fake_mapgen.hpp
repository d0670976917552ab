#pragma once
// A stand-in for the map generator's room record: the fields earlier
// subsystems read and write by name, described as the record describes them.
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "mapgen/api/room_record.hpp"

namespace testkit {

struct FakeRoomRecord : engine::Component, mapgen::RoomRecord {
    std::string roomName;
    std::array<int, 4> zone{};
    int Shape = 0;
    int Commonness = 0;
    bool spawnOnce = false;
    bool Large = false;
    bool DisableOverlapCheck = false;

    void describeFields(engine::FieldTable& f) const override {
        f.add("roomName", &FakeRoomRecord::roomName).add("zone", &FakeRoomRecord::zone);
        f.add("Shape", &FakeRoomRecord::Shape).add("Commonness", &FakeRoomRecord::Commonness);
        f.add("spawnOnce", &FakeRoomRecord::spawnOnce).add("Large", &FakeRoomRecord::Large);
        f.add("DisableOverlapCheck", &FakeRoomRecord::DisableOverlapCheck);
    }
    engine::Component& addBlankTo(engine::GameObject& object) const override {
        return object.addComponent<FakeRoomRecord>();
    }
};

}  // namespace testkit
