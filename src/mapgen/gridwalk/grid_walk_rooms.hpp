#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/template.hpp"
#include "mapgen/gridwalk/room_prefab.hpp"

namespace mapgen {

// What the grid-walk generator places, on the object tagged "Rooms" beside the
// world-state hub: the hub's grid-walk fields, kept by the generator that alone
// reads and writes them.
class GridWalkRooms : public engine::Component {
public:
    engine::TemplatePtr spawn;
    std::vector<engine::TemplatePtr> checkpoints;
    std::vector<RoomPrefab> lcz_rooms1, lcz_rooms2, lcz_rooms3, lcz_rooms4, lcz_corner;
    std::vector<RoomPrefab> hcz_rooms1, hcz_rooms2, hcz_rooms3, hcz_rooms4, hcz_corner;
    std::vector<RoomPrefab> ez_rooms1, ez_rooms2, ez_rooms3, ez_rooms4, ez_corner;
    bool sp = false;  // the spawn room has been placed
};

}  // namespace mapgen
