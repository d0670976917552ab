/*
 * Builds the table that ties a sound slot's name to its asset paths and to the GameModSounds
 * member it fills. The slot list macro expands into rows once, on the first soundSlots call, and
 * findSoundSlot searches that same table.
 */
#include "content/lookup/sound_slots.hpp"

#include <initializer_list>

namespace content {

namespace {

using Paths = std::vector<std::string>;

Paths none() { return {}; }
Paths at(std::string path) { return {std::move(path)}; }
Paths series(const std::string& prefix, int first, int last) {
    Paths out;
    for (int n = first; n <= last; ++n) out.push_back(prefix + std::to_string(n));
    return out;
}
Paths in(const std::string& folder, std::initializer_list<const char*> names) {
    Paths out;
    for (const char* name : names) out.push_back(folder + name);
    return out;
}
Paths join(std::initializer_list<Paths> parts) {
    Paths out;
    for (const Paths& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::vector<SoundSlot> buildTable() {
    std::vector<SoundSlot> table;
// Each row sets one member pointer and leaves the other null; ResetModSounds and forEachSoundAsset
// choose their branch by that.
#define CONTENT_LIST_ROW(slot, ...) \
    table.push_back({#slot, SoundSlotKind::List, __VA_ARGS__, &GameModSounds::slot, nullptr});
#define CONTENT_SINGLE_ROW(slot, ...) \
    table.push_back({#slot, SoundSlotKind::Single, __VA_ARGS__, nullptr, &GameModSounds::slot});
    CONTENT_SOUND_SLOTS(CONTENT_LIST_ROW, CONTENT_SINGLE_ROW)
#undef CONTENT_LIST_ROW
#undef CONTENT_SINGLE_ROW
    return table;
}

}  // namespace

const std::vector<SoundSlot>& soundSlots() {
    static const std::vector<SoundSlot> table = buildTable();
    return table;
}

// Compares names exactly, case included, and gives null for an unknown one.
const SoundSlot* findSoundSlot(std::string_view name) {
    for (const SoundSlot& slot : soundSlots())
        if (slot.name == name) return &slot;
    return nullptr;
}

}  // namespace content
