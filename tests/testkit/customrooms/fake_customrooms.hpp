#pragma once
#include "customrooms/api/level_object_service.hpp"
#include "engine/core/component.hpp"

namespace testkit {

struct FakeLevelObject : engine::Component, customrooms::LevelObjectService {
    bool room = false;
    bool getRoom() const override { return room; }
};

}  // namespace testkit
