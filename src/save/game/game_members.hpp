#pragma once
#include "save/game/saved_members.hpp"

namespace save {

// The members of the level record kept by the subsystems built before the save (the player,
// the worn items, the creatures, the hub, the difficulty), in the order a load applies them.
void addGameMembers(SavedMembers& members);

}  // namespace save
