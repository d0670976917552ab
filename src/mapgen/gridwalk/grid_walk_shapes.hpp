#pragma once
#include <span>

namespace mapgen {

// Shape codes of the grid walk. They differ from the cell-grid generator's
// codes (there a corner is 3): the two are never mixed.
inline constexpr int kWalkDeadEnd = 1;
inline constexpr int kWalkStraight = 2;
inline constexpr int kWalkThreeWay = 3;
inline constexpr int kWalkFourWay = 4;
inline constexpr int kWalkCorner = 5;

// A cell's shape and its turn in the layout plane, in degrees from +x (the
// right side) toward +y (the up side).
struct CellPlacement {
    int shape = kWalkDeadEnd;
    int angle = 0;
    bool operator==(const CellPlacement&) const = default;
};

// The shape and angle of a cell with the given open sides. A cell with no open
// side counts as a dead end open to the left.
CellPlacement cellPlacement(bool up, bool down, bool left, bool right);

// The hub's checkpoint entries a dead end of the given checkZone may take, in
// the order they are tried; none for an unknown checkZone.
std::span<const int> checkpointEntries(int checkZone);

}  // namespace mapgen
