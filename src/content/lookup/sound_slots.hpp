#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/lookup/game_mod_sounds.hpp"

namespace content {

enum class SoundSlotKind { Single, List };

// One slot of the catalogue and the asset paths a mod fills it from.
struct SoundSlot {
    std::string_view name;
    SoundSlotKind kind;
    // Below "Assets/", without the sound extension; empty for a slot never filled from a bundle.
    std::vector<std::string> paths;
    std::vector<engine::AudioClipPtr> GameModSounds::*list = nullptr;  // set for list slots
    engine::AudioClipPtr GameModSounds::*single = nullptr;             // set for single slots
};

// All slots in declaration order.
const std::vector<SoundSlot>& soundSlots();
const SoundSlot* findSoundSlot(std::string_view name);

}  // namespace content
