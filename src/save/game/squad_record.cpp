/*
 * Turns the squad into soldier records and back. Saving walks the level's objects once and appends
 * a record per tagged soldier, so a soldier's index in the list is its identity. Loading gives
 * each soldier made anew the next number and the record at that index, then enables those that
 * were awake. The running number, the waiting captor and the waking list all live on SaveLoad, so
 * beginSquadRestore has to run before the first restoreSoldier and resumeSquad after the last.
 */
#include "save/game/squad_record.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "creatures/zev173_ai.hpp"
#include "customrooms/api/level_object_service.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/providers.hpp"
#include "engine/platform/log.hpp"
#include "save/game/record_members.hpp"
#include "save/game/save_load.hpp"
#include "save/game/saved_members.hpp"
#include "squad/api/squad_services.hpp"

namespace save {
namespace {

constexpr const char* kSoldierTag = "MTF1";

// The soldier's own described fields a soldier record keeps. Whether it is awake is the
// component's enabled state, and what it was chasing is never kept.
constexpr std::array<std::string_view, 3> kSoldierFlags{"zev173Captured", "zev173Detected", "zev173OnMe"};

engine::Component* soldierOf(engine::GameObject& o) {
    return engine::componentOf(o.getComponent<squad::NTFAI_improvedService>());
}

bool waking(const SaveLoad& save, const engine::Component& soldier) {
    return std::any_of(save.soldiersWaking.begin(), save.soldiersWaking.end(),
                       [&](const auto& h) { return h.get() == &soldier; });
}

// A statue that is being destroyed can still turn up in the search, so it is passed over in favour
// of one that stays.
creatures::ZEV173AI* statueOf(engine::World& w) {
    for (creatures::ZEV173AI* statue : w.findObjectsOfType<creatures::ZEV173AI>(true))
        if (!statue->gameObject().destroyPending()) return statue;
    return nullptr;
}

}  // namespace

void gatherSquad(engine::World& w, const std::vector<customrooms::LevelObjectService*>& objects, const SaveLoad& save,
                 LevelSaveable& record) {
    if (objectsTagged(w, kSoldierTag).empty()) return;
    const creatures::ZEV173AI* statue = statueOf(w);
    record.ntf.emplace();
    for (customrooms::LevelObjectService* object : objects) {
        engine::Component* soldier = soldierOf(engine::componentOf(object)->gameObject());
        if (!soldier || !soldier->gameObject().compareTag(kSoldierTag)) continue;
        NTF_save entry;
        // Asleep only while a load holds it: it is awake all the same.
        entry.activated = soldier->enabled() || waking(save, *soldier);
        for (std::string_view name : kSoldierFlags)
            if (const auto value = engine::readField(*soldier, name)) setMember(entry, name, *value);
        // The size is read before the push, so it is the index this entry is about to get: with
        // two records stored already, the captor is saved as 2.
        if (statue && statue->captured && statue->ntf.get() == soldier)
            record.zev173ntf = static_cast<std::int32_t>(record.ntf->size());
        record.ntf->push_back(entry);
    }
}

void beginSquadRestore(SaveLoad& save) {
    save.soldierCount = 0;
    save.statueFound = false;
    save.soldierWaiting = false;
    save.waitingSoldier = nullptr;
    save.soldiersWaking.clear();
}

void restoreSoldier(engine::GameObject& o, SaveLoad& save, const LevelSaveable& record) {
    engine::Component* soldier = soldierOf(o);
    if (!soldier) return;
    // The first soldier gets 0. One beyond the end of the record list still takes a number but
    // keeps the flags it was made with.
    const int number = save.soldierCount++;
    std::string error;
    if (!engine::writeField(*soldier, "number", number, &error)) engine::logError("Cant setup: soldier: " + error);
    if (record.ntf && static_cast<std::size_t>(number) < record.ntf->size()) {
        const NTF_save& saved = (*record.ntf)[static_cast<std::size_t>(number)];
        for (std::string_view name : kSoldierFlags)
            if (!engine::writeField(*soldier, name, *memberValue(saved, name), &error))
                engine::logError("Cant setup: soldier: " + error);
        // Woken now, it would walk off from where it was saved while the level is still rebuilt.
        if (saved.activated) save.soldiersWaking.emplace_back(soldier);
    }
    // The captor's index counts only together with the captured flag, since on its own it could
    // match a soldier's number.
    if (!record.ZEV173_captured || number != record.zev173ntf) return;
    // Until restoreStatueCaptor has run, statueFound is false and the captor is parked on the
    // save, to be boxed when the statue arrives.
    if (creatures::ZEV173AI* statue = save.statueFound ? statueOf(save.world()) : nullptr) {
        statue->ContBox(*soldier);
    } else {
        save.waitingSoldier = soldier;
        save.soldierWaiting = true;
    }
}

void restoreStatueCaptor(engine::GameObject& statue, SaveLoad& save) {
    auto* ai = statue.getComponent<creatures::ZEV173AI>();
    if (ai && save.soldierWaiting && save.waitingSoldier) ai->ContBox(*save.waitingSoldier);
    // Set whether or not a captor was waiting, so that a captor made later boxes the statue
    // itself.
    save.statueFound = true;
}

void SaveLoad::resumeSquad() {
    for (const auto& soldier : soldiersWaking)
        if (soldier) soldier->setEnabled(true);
    // Emptied once they are enabled; otherwise gatherSquad would go on recording these soldiers as
    // awake after they had been disabled again.
    soldiersWaking.clear();
}

}  // namespace save
