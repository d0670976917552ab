#pragma once
// The shell of a room (floor, walls, ceiling) made from its floor plan on a
// fine grid of the cell. Corridors lead from the middle to every opening of
// the room's shape; walls close every other edge of the plan and bridge the
// step where a high ceiling meets a lower one.
#include <vector>

#include "builtin/rooms/room_description.hpp"
#include "engine/core/assets.hpp"

namespace builtin {

// Corridors at the openings: 4 units wide and, for their last unit, 4 high,
// so that every opening matches the door frames that stand in it.
inline constexpr float kConnectorWidth = 4.0f;
inline constexpr float kConnectorHeight = 4.0f;
inline constexpr float kHalfCell = 10.25f;

class FloorPlan {
public:
    static constexpr float kTile = 0.25f;
    static constexpr int kTiles = 82;  // across the 20.5-unit cell

    FloorPlan() : heights_(kTiles * kTiles, 0.0f) {}

    // Floor over a rectangle in room units, with a ceiling at `height`; where
    // areas meet the higher ceiling wins unless `force` sets this one.
    void fill(float minX, float minZ, float maxX, float maxZ, float height, bool force = false);
    // Ceiling height of a tile; 0 for a tile without floor. Outside the grid is 0.
    float height(int i, int k) const;
    static float edgeOf(int index) { return -kHalfCell + static_cast<float>(index) * kTile; }
    static int tileOf(float coordinate);

    // The box around every tile with floor, from the floor to the highest ceiling.
    engine::Bounds bounds() const;

private:
    std::vector<float> heights_;
};

// The floor plan of a room: its areas, then its corridors to the openings
// (bit set of the generator's sides before the room is turned).
FloorPlan planRoom(const RoomDescription& room, unsigned openings);

// Sub-meshes of a shell, each with a material of its own.
enum ShellPart : unsigned { kFloor = 0, kWall = 1, kLowerWall = 2, kCeiling = 3, kShellParts = 4 };
// Walls change from the lower to the upper material at this height.
inline constexpr float kWallBand = 1.2f;

// Floor, walls and ceiling, facing into the room; no wall across the corridor
// ends at the openings.
engine::MeshPtr buildShell(const FloorPlan& plan, unsigned openings, std::string name);

}  // namespace builtin
