// The record of the running level, as SaveGame writes it.
#include <cstdio>

#include "creatures/zev173_ai.hpp"
#include "customrooms/api/level_object_service.hpp"
#include "engine/core/world.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "save/game/level_record.hpp"
#include "save/game/member_binding.hpp"
#include "save/game/save_load.hpp"
#include "save/game/squad_record.hpp"

namespace save {
namespace {

// "dd/MM/yyyy HH:mm:ss", with the fixed separators of the invariant culture.
std::string saveTime(const frontend::CalendarTime& t) {
    // The text takes 19 characters and a terminator, and snprintf cuts off anything past the 32
    // bytes. Day 7 is printed as 07.
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute, t.second);
    return text;
}

}  // namespace

// Builds the record from nothing on each call and leaves the save component unchanged. Parts the
// game lacks at the moment, such as the inventory or the statue, keep their defaults.
LevelSaveable SaveLoad::record() const {
    engine::World& w = world();
    LevelSaveable r;
    r.SaveVersion = SaveVersion;
    if (clock.localNow) r.SaveTime = saveTime(clock.localNow());
    // Made present even if no object follows, because recordRefusal turns down a record whose
    // object list is null.
    r.ots_list.emplace();
    // Collected once and kept, so the squad below is gathered from the same objects that went into
    // the list.
    const std::vector<customrooms::LevelObjectService*> objects = levelObjects(w);
    for (customrooms::LevelObjectService* object : objects) r.ots_list->push_back(levelObjectRecord(*object));
    r.items.emplace();
    if (const auto* inventory = w.findObjectOfType<items::Inventory>(true))
        for (const auto& cell : inventory->ics)
            if (cell) r.items->push_back(cellRecord(*cell));
    if (const auto* statue = w.findObjectOfType<creatures::ZEV173AI>(true)) {
        r.ZEV173_canmove = statue->canMove;
        r.ZEV173_captured = statue->captured;
    }
    gatherSquad(w, objects, *this, r);
    // Runs last, so a member named in SavedMembers replaces any value set for it above.
    gatherMembers(w, w.findOrProvide<SavedMembers>(), r);
    return r;
}

}  // namespace save
