// Achievements earned before a save belong to the loaded game, and only to it.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/achievements/achievements.hpp"
#include "saved_game.hpp"

namespace savetest {
namespace {

frontend::Achievements& achievements(SavedGame& game) {
    return *game.game.world.findObjectOfType<frontend::Achievements>(true);
}

bool toastShown(SavedGame& game) {
    const auto& toast = achievements(game).achToast;
    return toast && toast->activeSelf();
}

bool has(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The mask chamber's first walk-in earns "035" (the way there may earn others).
void earnTheMaskChamber(SavedGame& game) {
    enter(game, "room035");
    ASSERT_TRUE(has(achievements(game).achievementsAcquired, "035"));
    game.game.world.runFor(frontend::Achievements::kToastSeconds + 1);
}

struct Case {
    std::string name;
    bool earnedBeforeTheSave;
    bool earnedInTheGameLoadedInto;
};

TEST(SavedAchievements, TheLoadedGameHasExactlyWhatWasEarnedBeforeItsSaveAndEarnsNothingTwice) {
    const std::vector<Case> cases{
        {"earned, loaded into a game without it", true, false},
        {"not earned, loaded into a game that has it", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolderSandbox data("achievements");
        std::vector<std::string> saved;
        {
            SavedGame first;
            ASSERT_TRUE(first.play("42"));
            if (c.earnedBeforeTheSave) earnTheMaskChamber(first);
            ASSERT_TRUE(first.save()->Save()) << first.save()->failure();
            saved = achievements(first).achievementsAcquired;
        }
        SavedGame next;
        ASSERT_TRUE(next.play("777"));
        if (c.earnedInTheGameLoadedInto) earnTheMaskChamber(next);
        next.save()->Load();
        ASSERT_TRUE(next.finishLoad());
        ASSERT_EQ(has(saved, "035"), c.earnedBeforeTheSave);
        EXPECT_EQ(achievements(next).achievementsAcquired, saved);
        // Earned again in the loaded game: told, and listed, only if it was not earned before the save.
        ASSERT_FALSE(toastShown(next));
        achievements(next).GetAchievement("035");
        std::vector<std::string> now = saved;
        if (!c.earnedBeforeTheSave) now.push_back("035");
        EXPECT_EQ(achievements(next).achievementsAcquired, now);
        EXPECT_EQ(toastShown(next), !c.earnedBeforeTheSave);
    }
}

}  // namespace
}  // namespace savetest
