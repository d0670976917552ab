#pragma once
// A stand-in for the map generator's room record where only its presence counts:
// the culling gathers the objects that carry one.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "mapgen/api/room_record.hpp"

namespace testkit {

struct FakeRoomRecord : engine::Component, mapgen::RoomRecord {
    engine::Component& addBlankTo(engine::GameObject& object) const override {
        return object.addComponent<FakeRoomRecord>();
    }
};

}  // namespace testkit
