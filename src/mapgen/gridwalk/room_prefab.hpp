#pragma once
#include "engine/core/template.hpp"

namespace mapgen {

// One entry of the grid-walk room lists.
struct RoomPrefab {
    engine::TemplatePtr room;
    int chance = 0;        // weight in the weighted draw
    bool oneRoom = false;  // a one-off: drawn before any weighted entry, then removed
};

}  // namespace mapgen
