#pragma once
// The squad in the level record. The soldiers' records follow the soldiers' order among the
// level's objects, which is also the order a load makes them anew and numbers them in, so the
// k-th record, the soldier numbered k and the statue's captor k are always the same soldier.
#include <vector>

#include "engine/core/world.hpp"
#include "save/records/save_records.hpp"

namespace customrooms {
class LevelObjectService;
}

namespace save {

class SaveLoad;

// One soldier record per soldier among the level's objects, and the statue's captor by its place
// among them. No list at all when the level has no soldier.
void gatherSquad(engine::World& w, const std::vector<customrooms::LevelObjectService*>& objects, const SaveLoad& save,
                 LevelSaveable& record);

// Before a load makes the level's objects anew.
void beginSquadRestore(SaveLoad& save);
// A soldier made anew takes the next number and that number's record; it stays asleep until the
// level is handed back. The statue's captor boxes the statue at once if that is there already.
void restoreSoldier(engine::GameObject& soldier, SaveLoad& save, const LevelSaveable& record);
// A statue made anew is boxed onto its captor if the captor was made first.
void restoreStatueCaptor(engine::GameObject& statue, SaveLoad& save);

}  // namespace save
