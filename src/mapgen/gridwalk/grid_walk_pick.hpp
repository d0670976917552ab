#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/random.hpp"
#include "mapgen/gridwalk/grid_walk_rooms.hpp"

namespace mapgen {

// The generator's room list for a zone number (1 light, 2 heavy, 3 entrance) and a
// grid-walk shape code; none for any other pair.
std::vector<RoomPrefab>* roomPrefabList(GridWalkRooms& rooms, int zone, int shape);

// One integer draw in [0, span). An empty span still uses up its draw, so that
// what one list holds never shifts the draws of the cells after it.
std::int64_t drawBelow(engine::Random& random, std::int64_t span);

// The entry whose window [T, T + chance) holds the roll, T being the sum of the
// chances before it; -1 when none does.
int prefabHoldingRoll(const std::vector<RoomPrefab>& list, std::int64_t roll);

// Makes exactly one draw. While the list holds one-off entries, one of them is
// drawn evenly and taken out of the list; after that entries are drawn by their
// chance and the list stays as it is. The entry drawn, or none when no entry
// holds the roll (an empty list, or chances that sum to 0).
std::optional<RoomPrefab> pickRoomPrefab(std::vector<RoomPrefab>& list, engine::Random& random);

}  // namespace mapgen
