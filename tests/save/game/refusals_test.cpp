// Files a load must refuse or mend: each refused one is turned down with the player's text before anything of the
// running level is touched, and play goes on.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "save/game/record_check.hpp"
#include "save/records/level_codec.hpp"
#include "saved_game.hpp"

namespace savetest {
namespace {

// One bad file: the name serves both as its file name and as the label of a failing case.
struct Refused {
    std::string name;
    std::string bytes;
    std::string text;  // what the player is told
};

// Takes a new record of the running game at each call, so a change made for one case never reaches
// another.
save::LevelSaveable sound(save::SaveLoad& save) { return save.record(); }

// Needs a game in play, because the cases edit entries the record must already have, such as its
// first level object.
std::vector<Refused> refusedFiles(save::SaveLoad& save) {
    // Applies one change to a sound record and encodes it, so a refusal can only be due to that
    // change.
    const auto changed = [&](auto change) {
        save::LevelSaveable r = sound(save);
        change(r);
        return save::writeLevel(r);
    };
    // Every ordered comparison with NaN is false, so a plain check for values below zero would let
    // it through; it needs cases of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A wrong version has its own text and every other case shares one. Garbage, truncated and
    // empty bytes are no whole record, while the remaining cases are encoded normally with one
    // value or list out of bounds, for example one level object more than kMaxLevelObjects.
    return {
        {"version2", changed([](auto& r) { r.SaveVersion = 2; }), "Save version not compatible"},
        {"version4", changed([](auto& r) { r.SaveVersion = 4; }), "Save version not compatible"},
        {"template", changed([](auto& r) { r.SaveVersion = 0; }), "Save version not compatible"},
        {"garbage", "not a save at all", "Save file is broken"},
        {"truncated", save::writeLevel(sound(save)).substr(0, 300), "Save file is broken"},
        {"empty", "", "Save file is broken"},
        {"no vest divisor", changed([](auto& r) { r.wearingVest = 0; }), "Save file is broken"},
        {"head item out of range", changed([](auto& r) { r.s1 = 99; }), "Save file is broken"},
        {"mask chamber gassed more than it counts", changed([](auto& r) { r.zev035_gasTimes = 4; }), "Save file is broken"},
        {"an achievement earned twice", changed([](auto& r) { r.achievements = std::vector<save::NullableString>{"035", "035"}; }),
         "Save file is broken"},
        {"stamina below nothing", changed([](auto& r) { r.maxStamina = -1; }), "Save file is broken"},
        {"blood loss of no number", changed([&](auto& r) { r.Bloodloss = nan; }), "Save file is broken"},
        {"blood loss below nothing", changed([](auto& r) { r.Bloodloss = -5; }), "Save file is broken"},
        {"wounds below nothing", changed([](auto& r) { r.Injuries = -0.5f; }), "Save file is broken"},
        {"walking backwards", changed([](auto& r) { r.walkSpeed = -1; }), "Save file is broken"},
        {"disease list too long", changed([](auto& r) { r.ZEV1025states->push_back(1); }), "Save file is broken"},
        {"pose of no number", changed([&](auto& r) { r.ots_list->front().posX = nan; }), "Save file is broken"},
        {"placed out of any level", changed([](auto& r) { r.ots_list->front().posX = 9.7e11f; }), "Save file is broken"},
        {"rotation of no length", changed([](auto& r) {
             auto& e = r.ots_list->front();
             // A quaternion of four zeros has length 0 and cannot be normalised into a rotation.
             e.rotX = e.rotY = e.rotZ = e.rotW = 0;
         }),
         "Save file is broken"},
        {"no level objects", changed([](auto& r) { r.ots_list.reset(); }), "Save file is broken"},
        {"too many level objects",
         changed([](auto& r) { r.ots_list->resize(save::kMaxLevelObjects + 1, r.ots_list->front()); }),
         "Save file is broken"},
    };
}

// One game takes all the files in turn, so each refusal must also leave it fit for the next load.
TEST(SaveRefusals, LeaveTheRunningGameAsItWasAndSayWhy) {
    DataFolderSandbox data("refusals");
    SavedGame run;
    ASSERT_TRUE(run.play("42"));
    save::SaveLoad& save = *run.save();
    // Kept to compare by address: a full load destroys the player and makes another, so the same
    // pointer means the level stayed.
    const engine::GameObject* player = run.game.player();
    // The list is built once, before the first load, so all its records come from the untouched
    // game.
    for (const Refused& file : refusedFiles(save)) {
        SCOPED_TRACE(file.name);
        // The extension is added here only; LoadGame gets the bare name.
        ASSERT_TRUE(engine::files::writeFileAtomic(data.saves() / (file.name + ".sav"), file.bytes));
        EXPECT_FALSE(save.LoadGame(file.name));
        EXPECT_EQ(save.failure(), file.text);
        // Longer than the three seconds a full load waits before it rebuilds, so a load that had
        // started after all would show by now.
        run.game.world.runFor(4.0);
        EXPECT_EQ(run.game.player(), player) << "the level was not cleared";
        EXPECT_FALSE(save.isRoutineRunning("RebuildLevel"));
        EXPECT_FALSE(run.game.screen()->gameObject().activeSelf()) << "no loading screen over the game";
    }
    // No file of this name was written, and that too must leave the level alone.
    EXPECT_FALSE(save.LoadGame("missing"));
    EXPECT_EQ(run.game.player(), player);
}

TEST(SaveRefusals, AReasonLoggedNeverCarriesTheFilesControlBytes) {
    DataFolderSandbox data("refusal-bytes");
    SavedGame run;
    ASSERT_TRUE(run.play("42"));
    save::LevelSaveable r = run.save()->record();
    // The hex escape ends at the bracket, which is no hex digit, so the id holds a real escape
    // byte followed by "[2J", a terminal's clear-screen sequence.
    r.ots_list->front().id = "door\x1b[2J";
    // The bad pose gets the record refused with a reason that quotes the object's id, which brings
    // the id into the log.
    r.ots_list->front().posX = std::numeric_limits<float>::quiet_NaN();
    engine::LogCapture log;
    EXPECT_FALSE(loadSaveBytes(run, data, save::writeLevel(r)).loaded);
    // The doubled backslash expects the byte spelled out as four visible characters; the check
    // after it looks for the raw byte.
    EXPECT_TRUE(log.contains("level object 'door\\x1b[2J' has a pose of no number"));
    EXPECT_FALSE(log.contains("\x1b"));
}

// Unlike the files above, this one loads: an unknown item costs its slot, not the whole save.
TEST(SaveRefusals, AnItemThisGameHasNoneOfLeavesItsSlotEmptyAndSaysSo) {
    DataFolderSandbox data("unknown-item");
    SavedGame run;
    ASSERT_TRUE(run.play("42"));
    save::LevelSaveable r = run.save()->record();
    ASSERT_TRUE(r.items && !r.items->empty());
    // A reference into the record, so the edits below are part of what is written; the slot's id
    // stays as it was and identifies the cell later.
    save::SaveableCellData& slot = r.items->front();
    slot.str = "nosuchitem";
    // The slot must claim to be in use, or finding it empty after the load would prove nothing.
    slot.used = true;
    slot.s1 = 1;
    engine::LogCapture log;
    const LoadOutcome outcome = loadSaveBytes(run, data, save::writeLevel(r));
    ASSERT_TRUE(outcome.loaded);
    EXPECT_EQ(outcome.fault, "");
    EXPECT_TRUE(log.contains("Cant spawn: item 'nosuchitem' of slot " + std::to_string(slot.id) +
                             " is no item of this game; the slot is left empty"));
    // Looked up after the load, which makes the level's objects anew.
    const auto* inventory = run.game.world.findObjectOfType<items::Inventory>();
    ASSERT_NE(inventory, nullptr);
    for (const auto& cell : inventory->ics)
        if (cell && cell->cell == slot.id) {
            // The record said true, so false shows that the load emptied the slot.
            EXPECT_FALSE(cell->used);
            EXPECT_EQ(cell->name, "");
        }
}

}  // namespace
}  // namespace savetest
