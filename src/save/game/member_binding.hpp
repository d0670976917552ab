#pragma once
// Carrying the listed members of a level record between it and the running game.
#include <string>

#include "engine/core/world.hpp"
#include "save/game/saved_members.hpp"
#include "save/records/save_records.hpp"

namespace save {

// Copies each listed member from its holder into the record; a member whose holder the game
// lacks keeps its default.
void gatherMembers(engine::World& world, const SavedMembers& members, LevelSaveable& record);
// Why the record's values may not be applied in this world: the first value refused by its
// check, by its field, or for not being a finite number. Empty when every value may be.
std::string memberRefusal(engine::World& world, const SavedMembers& members, const LevelSaveable& record);
// Writes each listed member back into its holder, in the list's order; a null list keeps what the
// holder has, a missing holder is skipped.
void restoreMembers(engine::World& world, const SavedMembers& members, const LevelSaveable& record);

}  // namespace save
