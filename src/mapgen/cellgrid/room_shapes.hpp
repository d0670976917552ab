#pragma once

namespace mapgen {

// Shape codes of the cell-grid generator. They are not neighbour counts: a
// three-way room is 4 and a four-way room 5; 0 is never a shape.
inline constexpr int ROOM1 = 1;   // dead end
inline constexpr int ROOM2 = 2;   // straight
inline constexpr int ROOM2C = 3;  // corner
inline constexpr int ROOM3 = 4;   // three-way
inline constexpr int ROOM4 = 5;   // four-way
inline constexpr int ZONEAMOUNT = 3;

// Zones have two numberings that must not be mixed: the zone index 0..2 of grid
// rows, shape counts and log lines, and the zone number 1..3 of room records and
// of room placement. Light, heavy, entrance in both.
inline constexpr int kLightZone = 1;
inline constexpr int kHeavyZone = 2;
inline constexpr int kEntranceZone = 3;

// World units per grid cell.
inline constexpr float kCellSize = 20.5f;

}  // namespace mapgen
