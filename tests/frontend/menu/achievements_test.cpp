/*
 * Grants achievements by id and follows each grant to its three effects: the toast, the list of
 * acquired ids and the request to the platform. The tests show that these are decided separately:
 * an id already acquired gives no toast, yet its platform request still goes out once per run. A
 * small registry with predictable entries stands in for the game's list, and a local service
 * records the requests. The last test opens the menu that shows the registry in pages and walks it
 * to both ends.
 */
#include <gtest/gtest.h>

#include "content/lookup/load_files.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/achievements/achievements.hpp"
#include "frontend/achievements/achievements_menu.hpp"
#include "frontend/achievements/achievements_panel.hpp"
#include "frontend/achievements/game_services.hpp"

namespace {

// The texture gets a size but no pixels, since the tests compare sprites and textures by identity
// and never look at their content.
engine::SpritePtr picture(const char* name) {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = name;
    texture->width = texture->height = 2;
    return engine::makeSprite(texture);
}

// A registry of `count` entries "a0", "a1"..., with the game services' bridge.
struct Registry {
    // Holds the objects that `registry` and `menu` point to, so both pointers are good only as
    // long as this world lives.
    engine::World world;
    frontend::Achievements* registry = nullptr;
    frontend::AchievementsMenu* menu = nullptr;

    explicit Registry(int count = 3, bool withServices = true) {
        auto& canvas = engine::ui::createCanvas(world, "Canvas").gameObject();
        registry = &frontend::createAchievements(canvas);
        // Drops whatever entries the registry was created with, so that page counts and indices
        // depend on `count` alone.
        registry->achievementsList.clear();
        for (int i = 0; i < count; ++i) {
            const std::string id = "a" + std::to_string(i);
            // For i = 1 this gives id "a1", picture file "Achva1.jpg", name "Name a1" and platform
            // id "Pa1". The tests spell these strings out, so a change to the pattern has to be
            // made there too.
            registry->achievementsList.push_back({id, "Achv" + id + ".jpg", "Name " + id, "", "P" + id, picture(id.c_str())});
        }
        menu = &frontend::createAchievementsMenu(canvas, nullptr, nullptr);
        if (withServices) world.createObject("GameServices").addComponent<frontend::GameServices>();
        world.runFrames(1);
    }
    const std::vector<std::string>& unlocked() { return world.findOrProvide<frontend::LocalGameServices>().unlocked(); }
    bool toastShown() { return registry->achToast->activeSelf(); }
};

}  // namespace

TEST(Achievements, AFirstGrantShowsTheToastOnceAndTellsThePlatformOncePerRun) {
    Registry r;
    r.registry->GetAchievement("a1");
    EXPECT_TRUE(r.toastShown());
    EXPECT_EQ(r.registry->achName->text, "Name a1");
    EXPECT_EQ(r.registry->achImg->sprite, r.registry->achievementsList[1].sprite);
    // The extra 0.1 s carries the clock past the end of the toast, so the check does not sit on
    // the boundary frame.
    r.world.runFor(frontend::Achievements::kToastSeconds + 0.1);
    EXPECT_FALSE(r.toastShown());
    // Granted again, as a caller does every frame: no toast, no second request.
    for (int i = 0; i < 5; ++i) r.registry->GetAchievement("a1");
    EXPECT_FALSE(r.toastShown());
    EXPECT_EQ(r.registry->achievementsAcquired, (std::vector<std::string>{"a1"}));
    EXPECT_EQ(r.unlocked(), (std::vector<std::string>{"Pa1"}));
}

TEST(Achievements, UnknownIdsAreIgnoredAndEmptyPlatformIdsNeverSent) {
    Registry r;
    r.registry->GetAchievement("nope");
    EXPECT_FALSE(r.toastShown());
    EXPECT_TRUE(r.registry->achievementsAcquired.empty());
    // Only the platform id is emptied. The entry is still found by its own id, so the toast
    // appears while nothing is sent.
    r.registry->achievementsList[0].androidID.clear();
    r.registry->GetAchievement("a0");
    EXPECT_TRUE(r.toastShown());
    EXPECT_TRUE(r.unlocked().empty());
}

TEST(Achievements, ALoadedListShowsNoToastButStillTellsThePlatform) {
    Registry r;
    // Fills the acquired list without a grant, as loading does. The grant that follows finds "a2"
    // already there and skips the toast, but the platform has not heard of it in this run and is
    // told.
    r.registry->setAchievementsAcquired({"a2"});
    r.registry->GetAchievement("a2");
    EXPECT_FALSE(r.toastShown());
    EXPECT_EQ(r.unlocked(), (std::vector<std::string>{"Pa2"}));
}

TEST(Achievements, WithoutTheBridgeTheGrantStillCounts) {
    Registry r(3, false);
    r.registry->GetAchievement("a0");
    EXPECT_TRUE(r.toastShown());
    EXPECT_EQ(r.registry->achievementsAcquired.size(), 1u);
}

TEST(Achievements, TheSameIdTwiceShowsTheLaterEntryAndSendsBoth) {
    Registry r;
    // Lands at index 3, behind the original "a0" at index 0. The grant goes through the whole list
    // instead of stopping at the first match: the toast keeps the text of the last one, and the
    // requests go out in list order.
    r.registry->achievementsList.push_back({"a0", "x.jpg", "Later", "", "Pa0-second", nullptr});
    r.registry->GetAchievement("a0");
    EXPECT_EQ(r.registry->achName->text, "Later");
    EXPECT_EQ(r.unlocked(), (std::vector<std::string>{"Pa0", "Pa0-second"}));
}

TEST(Achievements, UnderAModTheToastShowsTheModsPicture) {
    Registry r;
    auto& files = r.world.createObject("LoadFiles").addComponent<content::LoadFiles>();
    // With `original` off, the toast's picture comes from the selected mod. It is matched by
    // texture name, so the name below has to equal the picture file of entry "a1".
    files.original = false;
    auto texture = std::make_shared<engine::Texture>();
    texture->name = "Achva1.jpg";
    texture->width = texture->height = 2;
    files.SelectedMod.textures.push_back(texture);
    r.registry->GetAchievement("a1");
    ASSERT_TRUE(r.registry->achImg->sprite);
    EXPECT_EQ(r.registry->achImg->sprite->texture, texture);
}

TEST(AchievementsMenu, PagesOfNineWithThePageButtonsEnabledWhereTheyLead) {
    struct Case {
        int entries;
        int pages;
        int lastPageCells;
    };
    // Pages are entries divided by nine, rounded up: 28 makes 9 + 9 + 9 + 1, four pages with one
    // cell on the last. 18 fills two pages exactly and must not add an empty third.
    for (const Case& c : {Case{28, 4, 1}, Case{31, 4, 4}, Case{9, 1, 9}, Case{10, 2, 1}, Case{18, 2, 9}}) {
        Registry r(c.entries);
        // Set before the menu is activated, so its first page is already built with "a0" earned
        // and "a1" locked.
        r.registry->setAchievementsAcquired({"a0"});
        r.menu->gameObject().setActive(true);
        r.world.runFrames(1);
        // Joins the page text and the enabled buttons into one string, so a single comparison
        // covers all three. Page 2 of 4 reads "Page 2/4 prev next".
        auto state = [&] {
            return r.menu->pageText->text + (r.menu->PrevButton->interactable ? " prev" : "") +
                   (r.menu->NextButton->interactable ? " next" : "");
        };
        auto cells = [&] {
            std::vector<engine::Transform*> live;
            for (engine::Transform* t : r.menu->achievementsParent->transform().children())
                if (!t->gameObject().destroyPending()) live.push_back(t);
            return live;
        };
        EXPECT_EQ(state(), "Page 1/" + std::to_string(c.pages) + (c.pages > 1 ? " next" : "")) << c.entries;
        // Earned shows its picture, the rest the locked one, in registry order.
        auto first = cells();
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first[0]->find("AchIMG")->gameObject().getComponent<engine::ui::Image>()->sprite,
                  r.registry->achievementsList[0].sprite);
        // Index 1 is within bounds because the smallest case has nine entries, which puts nine
        // cells on the first page.
        EXPECT_EQ(first[1]->find("AchIMG")->gameObject().getComponent<engine::ui::Image>()->sprite, r.menu->lockedAchievement);
        for (int page = 2; page <= c.pages; ++page) {
            r.menu->NextPage();
            r.world.runFrames(1);
            EXPECT_EQ(state(), "Page " + std::to_string(page) + "/" + std::to_string(c.pages) + " prev" +
                                   (page < c.pages ? " next" : ""))
                << c.entries;
        }
        EXPECT_EQ(static_cast<int>(cells().size()), c.lastPageCells) << c.entries;
        // A single cell stands at the first place of the grid.
        if (c.lastPageCells == 1) {
            auto at = cells()[0]->gameObject().getComponent<engine::ui::RectTransform>()->anchoredPosition();
            EXPECT_EQ(at.x, -67.5f);
            EXPECT_EQ(at.y, 107.5f);
        }
        r.menu->NextPage();  // past the end nothing moves
        EXPECT_EQ(r.menu->currentPage, c.pages);
        // No frame runs between these calls or before the check, so the text and the buttons have
        // to be right as soon as `PrevPage()` returns.
        for (int page = c.pages - 1; page >= 1; --page) r.menu->PrevPage();
        EXPECT_EQ(state(), "Page 1/" + std::to_string(c.pages) + (c.pages > 1 ? " next" : "")) << c.entries;
        r.menu->PrevPage();
        EXPECT_EQ(r.menu->currentPage, 1);
    }
}
