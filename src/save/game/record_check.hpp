#pragma once
#include <string>

#include "engine/core/world.hpp"
#include "save/records/save_records.hpp"

namespace save {

// The most level objects a record may re-create: each one builds a template.
inline constexpr std::size_t kMaxLevelObjects = 8192;
inline constexpr std::size_t kMaxSlots = 256;

// Why the record can't be loaded into this game: a value out of its range, a number that is not
// finite, a rotation of no length, too many objects. Empty when every value may be applied, so a
// load refused here has changed nothing.
std::string recordRefusal(engine::World& world, const LevelSaveable& record);

}  // namespace save
