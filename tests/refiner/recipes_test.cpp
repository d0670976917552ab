// The recipe table: every fixed row on every setting, the rows that draw, the
// keycard rules by difficulty, and what combines with the rest of the intake.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "refiner/recipes.hpp"

namespace refiner {
namespace {

using Names = std::vector<std::string>;

// Draws that give what the test lists, in order, and remembers each range asked for.
struct ScriptedDraw {
    // Taken from the front, one value per draw. Values left over raise no failure here, so tests
    // compare ranges to prove how many draws were made.
    std::deque<int> values;
    std::vector<int> ranges;
    // The returned callable holds a pointer to this object, so the ScriptedDraw must outlive it.
    // Calling draw() again gives another callable on the same script, which carries on where the
    // last one stopped.
    Draw draw() {
        return [this](int n) {
            ranges.push_back(n);
            if (values.empty()) {
                // Records a failure without stopping the test; the 1 returned next fits a range
                // that starts at 1, so refine can finish and the checks after it still run.
                ADD_FAILURE() << "an unexpected draw of 1.." << n;
                return 1;
            }
            const int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

// Refines with nothing remembered from the intake and an empty script, so a recipe that draws
// fails the test. The difficulty flags stand in the order easy, normal, hard; the default is
// normal.
Refinement refineAlone(int setting, const std::string& name, Difficulty difficulty = {false, true, false}) {
    ScriptedDraw none;
    return refine(setting, name, {{}, false, difficulty}, none.draw());
}

// What an item alone makes, on each setting: none an item that is consumed
// without output; "=" an item that comes out as it went in.
struct Row {
    const char* input;
    // One entry per setting, from 0 up. A null entry marks a setting where the item draws; since a
    // row with too few entries is filled up with nulls, a forgotten entry is skipped rather than
    // reported.
    const char* bySetting[kSettings];
};

// Both markers are tested by address, not by text, so rows must use kGone and kKept themselves and
// not a literal with the same characters.
constexpr const char* kGone = "";
constexpr const char* kKept = "=";

// An item named in its own row differs from kKept: on setting 2 "pill" makes {"pill"} and consumes
// the input, so a new pill replaces the old one, while "cup" makes nothing and is not consumed.
const Row kFixedRows[] = {
    {"veryfinesyringe", {"electronics", "electronics", "electronics", "electronics", kGone}},
    {"finesyringe", {kGone, "firstaid", "firstaid2", "veryfinesyringe", "veryfinesyringe"}},
    {"syringe", {kGone, kGone, "finefirstaid", "finesyringe", "veryfinesyringe"}},
    {"zev148", {"zev148ingot", "zev148ingot", kKept, kKept, kKept}},
    {"zev148ingot", {"zev148ingot", "zev148ingot", "zev148", "zev148", "zev148"}},
    {"bat", {kGone, kGone, "18vbat", "killbat", "killbat"}},
    {"18vbat", {kGone, kGone, "18vbat", "killbat", "killbat"}},
    {"killbat", {kGone, kGone, "18vbat", "killbat", "killbat"}},
    {"hand", {kGone, kGone, "hand2", "hand2", "hand2"}},
    {"hand2", {kGone, kGone, "hand", "hand", "hand"}},
    {"doc173", {kGone, kGone, nullptr, "origami", "origami"}},
    {"pill", {kGone, kGone, "pill", "zev427", "zev500death"}},
    {"zev500", {kGone, kGone, "pill", "zev427", "zev500death"}},
    {"zev500death", {kGone, kGone, "pill", "zev427", "zev500death"}},
    {"key1", {kGone, kGone, "playingcard", nullptr, nullptr}},
    {"key6", {kGone, kGone, "playingcard", nullptr, nullptr}},
    {"mastercard", {kGone, kGone, "key1", nullptr, "key2"}},
    {"playingcard", {kGone, kGone, "key1", nullptr, "key2"}},
    {"firstaid", {kGone, kGone, nullptr, "finefirstaid", "veryfinefirstaid"}},
    {"firstaid2", {kGone, kGone, nullptr, "finefirstaid", "veryfinefirstaid"}},
    {"zev1499", {kGone, kGone, "gasmask", "super1499", "super1499"}},
    {"super1499", {kGone, kGone, "gasmask", "super1499", "super1499"}},
    {"gasmask", {kGone, kGone, "gasmask", "supergasmask", "supergasmask"}},
    {"supergasmask", {kGone, kGone, "gasmask", "supergasmask", "supergasmask"}},
    {"420", {kGone, kGone, "cigarette", "420s", "420sj"}},
    {"cigarette", {kGone, kGone, "cigarette", "420s", "420sj"}},
    {"nvgoggles", {kGone, kGone, kKept, "finenvgoggles", "supernv"}},
    {"finenvgoggles", {kGone, kGone, kKept, "finenvgoggles", "supernv"}},
    {"supernv", {kGone, kGone, kKept, "finenvgoggles", "supernv"}},
    {"vest", {kGone, kGone, kKept, "finevest", "veryfinevest"}},
    {"veryfineradio", {kGone, kGone, kKept, kKept, kGone}},
    {"hazmat", {kGone, kGone, kKept, kKept, kKept}},
    {"hazmat2", {kGone, kGone, kKept, kKept, kKept}},
    {"zev427", {kGone, kGone, kKept, kKept, kKept}},
    {"electronics", {kGone, kGone, kKept, kKept, kKept}},
    {"origami", {kGone, kGone, kKept, kKept, kKept}},
    {"heavygasmask", {kGone, kGone, kKept, kKept, kKept}},
    {"cup", {kGone, kGone, kKept, kKept, kKept}},
};

TEST(Recipes, EachItemAloneOnEachSetting) {
    for (const Row& row : kFixedRows)
        for (int setting = 0; setting < kSettings; ++setting) {
            const char* expected = row.bySetting[setting];
            if (!expected) continue;  // a row that draws, below
            const Refinement r = refineAlone(setting, row.input);
            SCOPED_TRACE(std::string(row.input) + " on setting " + std::to_string(setting));
            if (expected == kKept) {
                EXPECT_TRUE(r.made.empty());
                EXPECT_FALSE(r.consumesInput);
            } else {
                EXPECT_EQ(r.made, expected == kGone ? Names{} : Names{expected});
                EXPECT_TRUE(r.consumesInput);
            }
            EXPECT_FALSE(r.consumesWearable || r.consumesZev427 || r.ringsBell);
        }
}

TEST(Recipes, TheBellIsHeardOnlyOnTheRoughSettingsAndVanishes) {
    for (int setting = 0; setting < kSettings; ++setting) {
        const Refinement r = refineAlone(setting, "zev513");
        EXPECT_EQ(r.ringsBell, setting < 2) << setting;
        EXPECT_EQ(r.consumesInput, setting < 2) << setting;
        EXPECT_TRUE(r.made.empty());
    }
}

TEST(Recipes, AVeryFineRadioComesOutBesideTheRadio) {
    // Output without consumption is a result the fixed table can't express, as its rows tie an
    // output to a consumed input; hence the radio's own test.
    const Refinement r = refineAlone(4, "radio");
    EXPECT_EQ(r.made, Names{"veryfineradio"});
    EXPECT_FALSE(r.consumesInput);
    EXPECT_TRUE(refineAlone(3, "radio").made.empty());
}

TEST(Recipes, OneToOneDrawsDocumentsAndFirstAidKits) {
    // In the order of the draw: 1 gives doc106, 6 gives doc860. The input doesn't shift the table,
    // so doc173 drawing 3 becomes doc173 again.
    const Names documents = {"doc106", "doc079", "doc173", "doc895", "doc682", "doc860"};
    for (const char* input : {"doc173", "docL1", "doc"})
        for (int v = 1; v <= 6; ++v) {
            ScriptedDraw d{{v}};
            EXPECT_EQ(refine(2, input, {}, d.draw()).made, Names{documents[static_cast<std::size_t>(v - 1)]}) << input;
            EXPECT_EQ(d.ranges, std::vector<int>{6});
        }
    for (const char* input : {"firstaid", "firstaid2"}) {
        // One script serves both calls: the first takes the 1, the second the 2. Either kit can
        // therefore come out as itself or as the other.
        ScriptedDraw d{{1, 2}};
        EXPECT_EQ(refine(2, input, {}, d.draw()).made, Names{"firstaid2"});
        EXPECT_EQ(refine(2, input, {}, d.draw()).made, Names{"firstaid"});
        EXPECT_EQ(d.ranges, (std::vector<int>{2, 2}));
    }
}

// Setting 3's keycards: the first draw of 1..5, then the difficulty's cell.
struct KeyCase {
    const char* input;
    Difficulty difficulty;
    std::vector<int> draws;
    // The upper bounds expected from refine, in order. On setting 3 the first is 5; setting 4 has
    // no such opening draw.
    std::vector<int> ranges;
    Names made;
};

constexpr Difficulty kEasy{true, false, false}, kNormal{false, true, false}, kHard{false, false, true};

TEST(Recipes, FineKeycardsByTheirDrawsAndTheDifficulty) {
    // With key1 on normal and draws {2, 1}, the 2 of 1..5 passes over the playing card, which a 1
    // would have given, and the 1 of 1..4 then gives the mastercard. On easy the same 2 gives key2
    // without a second draw. For key3 the second range widens with the difficulty: 9, 14, then 19.
    const KeyCase cases[] = {
        {"key1", kNormal, {1}, {5}, {"playingcard"}},
        {"key6", kHard, {1}, {5}, {"playingcard"}},
        {"key1", kEasy, {2}, {5}, {"key2"}},
        {"key1", kNormal, {2, 1}, {5, 4}, {"mastercard"}},
        {"key1", kNormal, {5, 4}, {5, 4}, {"key1"}},
        {"key1", kHard, {2, 1}, {5, 3}, {"mastercard"}},
        {"key1", kHard, {2, 3}, {5, 3}, {"key2"}},
        {"key2", kEasy, {2}, {5}, {"key3"}},
        {"key2", kNormal, {2, 1}, {5, 3}, {"mastercard"}},
        {"key2", kNormal, {2, 2}, {5, 3}, {"key3"}},
        {"key2", kHard, {2, 2}, {5, 2}, {"key3"}},
        {"key3", kEasy, {2, 1}, {5, 9}, {"key4"}},
        {"key3", kEasy, {2, 9}, {5, 9}, {"playingcard"}},
        {"key3", kNormal, {2, 1}, {5, 14}, {"key4"}},
        {"key3", kHard, {2, 19}, {5, 19}, {"playingcard"}},
        {"key4", kEasy, {3}, {5}, {"key5"}},
        {"key4", kHard, {3, 1}, {5, 2}, {"mastercard"}},
        {"key5", kNormal, {3, 3}, {5, 3}, {"key6"}},
        {"key5", kHard, {3, 1}, {5, 2}, {"mastercard"}},
        {"key6", kNormal, {4}, {5}, {"key6"}},
        {"mastercard", kEasy, {2}, {5}, {"key2"}},
        {"playingcard", kHard, {5}, {5}, {"key2"}},
        // Each flag that is set adds its own cell, in the order easy, normal, hard.
        {"key2", {true, true, true}, {2, 1, 2}, {5, 3, 2}, {"key3", "mastercard", "key3"}},
        // With none set the cards that depend on it make nothing, and go all the same.
        {"key2", {}, {2}, {5}, {}},
        {"key6", {}, {2}, {5}, {"key6"}},
    };
    for (const KeyCase& c : cases) {
        ScriptedDraw d{{c.draws.begin(), c.draws.end()}};
        const Refinement r = refine(3, c.input, {{}, false, c.difficulty}, d.draw());
        // front() needs a non-empty list, so a row added here must script at least one draw, even
        // one whose difficulty has no flag set.
        SCOPED_TRACE(std::string(c.input) + " drawing " + std::to_string(c.draws.front()));
        EXPECT_EQ(r.made, c.made);
        EXPECT_EQ(d.ranges, c.ranges);
        EXPECT_TRUE(r.consumesInput);
    }
}

TEST(Recipes, VeryFineKeycardsGiveAnOmniCardAtLongOddsByDifficulty) {
    // Here the difficulty alone sets the range: 9 on easy, 14 on normal, 19 on hard. A 1 gives
    // key6, and the other values tried, 2 and 19, give the mastercard. Two flags mean two draws
    // and two cards; no flag means no draw and no card, though the input is still consumed.
    const KeyCase cases[] = {
        {"key1", kEasy, {1}, {9}, {"key6"}},
        {"key3", kEasy, {2}, {9}, {"mastercard"}},
        {"key5", kNormal, {1}, {14}, {"key6"}},
        {"key6", kHard, {19}, {19}, {"mastercard"}},
        {"key2", {true, false, true}, {1, 2}, {9, 19}, {"key6", "mastercard"}},
        {"key4", {}, {}, {}, {}},
    };
    for (const KeyCase& c : cases) {
        ScriptedDraw d{{c.draws.begin(), c.draws.end()}};
        const Refinement r = refine(4, c.input, {{}, false, c.difficulty}, d.draw());
        EXPECT_EQ(r.made, c.made) << c.input;
        EXPECT_EQ(d.ranges, c.ranges) << c.input;
        EXPECT_TRUE(r.consumesInput);
    }
}

TEST(Recipes, Zev148IsWorkedIntoTheRememberedWearableAboveOneToOne) {
    // Each wearable with what it becomes. The setting makes no difference from 2 up: a vest gives
    // finevest even on 4, where a vest alone would become veryfinevest.
    const std::pair<const char*, const char*> wearables[] = {{"gasmask", "heavygasmask"}, {"supergasmask", "heavygasmask"},
                                                             {"vest", "finevest"},         {"hazmat", "heavyhazmat"},
                                                             {"hazmat2", "heavyhazmat"}};
    for (int setting = 2; setting < kSettings; ++setting)
        for (const char* input : {"zev148", "zev148ingot"})
            for (const auto& [wearable, made] : wearables) {
                ScriptedDraw none;
                const Refinement r = refine(setting, input, {wearable, false, kNormal}, none.draw());
                EXPECT_EQ(r.made, Names{made}) << input << " with " << wearable << " on " << setting;
                EXPECT_TRUE(r.consumesInput && r.consumesWearable);
            }
    ScriptedDraw none;
    const Refinement rough = refine(1, "zev148", {"vest", false, kNormal}, none.draw());
    EXPECT_EQ(rough.made, Names{"zev148ingot"});
    EXPECT_FALSE(rough.consumesWearable);
    EXPECT_TRUE(isWearable("hazmat2") && isWearable("vest") && !isWearable("heavygasmask"));
}

TEST(Recipes, OnFineAPillTakesTheRememberedZev427WithIt) {
    ScriptedDraw none;
    for (const char* input : {"pill", "zev500", "zev500death"}) {
        // The remembered zev427 changes the result as well as being used up: without it, a pill on
        // setting 3 gives zev427.
        const Refinement with = refine(3, input, {{}, true, kNormal}, none.draw());
        EXPECT_EQ(with.made, Names{"zev500death"}) << input;
        EXPECT_TRUE(with.consumesInput && with.consumesZev427);
        EXPECT_FALSE(refine(3, input, {}, none.draw()).consumesZev427);
        // On setting 4 a pill becomes zev500death by its own row, so the zev427 adds nothing and
        // is left alone.
        EXPECT_FALSE(refine(4, input, {{}, true, kNormal}, none.draw()).consumesZev427) << "only on Fine";
    }
}

TEST(Recipes, ASettingOutsideTheKnobsRefinesNothing) {
    // -1 and 5 lie just outside the valid 0 to 4. The syringe is consumed on each valid setting,
    // so an input left alone can't be the result of one of its recipes.
    for (int setting : {-1, 5, 99}) {
        const Refinement r = refineAlone(setting, "veryfinesyringe");
        EXPECT_TRUE(r.made.empty());
        EXPECT_FALSE(r.consumesInput);
    }
}

}  // namespace
}  // namespace refiner
