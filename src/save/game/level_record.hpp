#pragma once
// The parts of a level record that are lists of records: one per level object, per inventory
// slot, and how they are read from and written back into a running game.
#include <vector>

#include "engine/core/world.hpp"
#include "save/records/save_records.hpp"

namespace customrooms {
class LevelObjectService;
}
namespace items {
class CellScript;
}

namespace save {

// Every level object of the game, the ones the culling switched off with the far rooms included
// (a save of only what is near the player would lose the rest of the facility); none that is
// being destroyed or kept out of play.
std::vector<customrooms::LevelObjectService*> levelObjects(engine::World& world);
SaveableLevelObject levelObjectRecord(customrooms::LevelObjectService& object);
SaveableCellData cellRecord(const items::CellScript& cell);

// Writes a slot record into a slot: its item, picture, clipboard entries and drink.
void restoreCell(engine::World& world, items::CellScript& cell, const SaveableCellData& record);

}  // namespace save
