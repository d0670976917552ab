#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "mapgen/gridwalk/grid_walk_rooms.hpp"

namespace mapgen {

// One cell of a grid-walk layout. When it starts it places the room that fits
// its open sides: the hub's spawn room or a checkpoint on a dead end while they
// are still to be placed, otherwise a room drawn from the hub's lists.
class MapSpriteSelector : public engine::Component {
public:
    // Open sides, toward the used cell at y + 1, y - 1, x - 1 and x + 1.
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    engine::Handle<GridWalkRooms> rt;  // the grid-walk part of the hub on "Rooms"
    int zone = 0;  // 1 light, 2 heavy, 3 entrance
    // Set on the cell template: whether a dead end here may take the spawn room,
    // and which of the hub's checkpoint entries it may take.
    bool needspawn = false;
    int checkZone = 0;
    int type = 0;  // 1 for the walk's start cell

    void start() override;
    // Places this cell's room; needs rt.
    void PlaceRoom();
    // The template drawn for this cell's zone and the given shape, or none
    // (logged). Always makes exactly one draw.
    engine::TemplatePtr PickRoomPrefab(int shape);

private:
    bool placeSpawnRoom(int angle);
    bool placeCheckpoint(int angle);
    void placeCopy(const engine::TemplatePtr& room, int angle, bool activate);
};

}  // namespace mapgen
