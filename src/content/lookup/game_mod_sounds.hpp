#pragma once
#include <vector>

#include "content/lookup/sound_slot_table.hpp"
#include "engine/core/assets.hpp"

namespace content {

// The sound catalogue: every clip of the game by role. A single slot holds one
// clip or none; a list slot holds clips in a fixed order, where an entry may be
// none (a mod that does not supply that clip).
struct GameModSounds {
#define CONTENT_LIST_FIELD(slot, ...) std::vector<engine::AudioClipPtr> slot;
#define CONTENT_SINGLE_FIELD(slot, ...) engine::AudioClipPtr slot;
    CONTENT_SOUND_SLOTS(CONTENT_LIST_FIELD, CONTENT_SINGLE_FIELD)
#undef CONTENT_LIST_FIELD
#undef CONTENT_SINGLE_FIELD
};

}  // namespace content
