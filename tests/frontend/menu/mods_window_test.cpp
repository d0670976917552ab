/*
 * Drives a change of mod through whole menu runs, once by calling the menu's handler directly and
 * twice by the clicks a player makes. The outcome is read from the stored "mod" setting, the
 * current scene and the objects left in the world. What comes over HTTP arrives only while the
 * world is stepped, so the waits are pump loops around m.step().
 */
#include <gtest/gtest.h>

#include "content/lookup/load_files.hpp"
#include "content/mods/http_service.hpp"
#include "content/mods/server_talk.hpp"
#include "menu_run.hpp"

using menutest::MenuRun;

TEST(ModSwitch, TakesOnlyASingleFolderNameAndRunsTheStartUpAgain) {
    struct Case {
        std::string name;
        bool taken;
    };
    for (const Case& c : {Case{"NightShift", true}, Case{"Night Shift (v2)", true}, Case{"original", true},
                          Case{"../escape", false}, Case{"a/b", false}, Case{"a\\b", false}, Case{"..", false},
                          Case{"", false}}) {
        MenuRun m;
        engine::GameObject& entry = m.world().createObject(c.name);
        m.menu->ModsChange(entry);
        m.step(3);
        // A refused name must leave the setting unwritten, which the fallback shows: "../escape"
        // reads back as "unset" and the scene stays MainMenu, while "NightShift" reads back as
        // itself and the scene has changed within the three steps.
        EXPECT_EQ(engine::Settings::global().getString("mod", "unset"), c.taken ? c.name : "unset") << c.name;
        EXPECT_EQ(m.world().sceneName() != "MainMenu", c.taken) << c.name;
        if (c.taken) EXPECT_EQ(m.world().findObjectOfType<frontend::GameStart>(true), nullptr) << c.name;
    }
}

TEST(ModSwitch, APlayerGoesThroughTheModsWindowToAModOfTheRepository) {
    modtest::FixtureRepository repo;
    MenuRun m(repo.base());
    ASSERT_TRUE(m.click("ModsButton"));
    auto* talk = m.world().findObjectOfType<content::ServerTalk>();
    ASSERT_NE(talk, nullptr);
    // Searches the list anew on each call, because the entries turn up while the world is stepped.
    // It gives null until the mod is listed, so it serves as the wait condition too.
    auto panel = [&]() -> engine::GameObject* {
        for (auto& p : talk->loadedMods)
            if (p && p->name() == "NightShift") return p.get();
        return nullptr;
    };
    ASSERT_TRUE(testing_http::pumpUntil([&] { return panel() != nullptr; }, [&] { m.step(); }));
    auto* play = panel()->transform().find("Play")->gameObject().getComponent<engine::ui::Button>();
    play->onClick.invoke();
    m.step();
    ASSERT_EQ(m.world().sceneName(), "ModGame");
    // The mod start downloads the mod, reads it and goes on to the menu again.
    ASSERT_TRUE(testing_http::pumpUntil(
        [&] { return m.world().sceneName() == "MainMenu" && m.world().findObjectOfType<frontend::GameStart>(); },
        [&] { m.step(); }, std::chrono::seconds(40)));
    EXPECT_EQ(engine::Settings::global().getString("mod"), "NightShift");
    auto* content = m.world().findObjectOfType<content::LoadFiles>();
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->original);
    // The menu is built a second time on this way, so its objects are counted and not merely
    // found: a copy left over from the first menu would make two.
    EXPECT_EQ(m.world().findObjectsOfType<frontend::MainMenuPreferences>(true).size(), 1u);
    EXPECT_EQ(m.world().findObjectsOfType<frontend::GameStart>(true).size(), 1u);
}

TEST(ModSwitch, WithNoRepositorySetUpThePlayerIsToldHowToSetOne) {
    MenuRun m("");
    ASSERT_TRUE(m.click("ModsButton"));
    auto* talk = m.world().findObjectOfType<content::ServerTalk>();
    ASSERT_NE(talk, nullptr);
    // The message names the settings file of this run, so the expected text is put together from
    // the store's own path.
    const std::string told = "No mod repository is set up, so the mods in your data folder are listed.\n"
                             "To use one, set \"modRepository\" to its address in " +
                             engine::Settings::global().file().string();
    ASSERT_TRUE(testing_http::pumpUntil([&] { return talk->UIText->text == told; }, [&] { m.step(); }))
        << talk->UIText->text;
    EXPECT_TRUE(talk->UIText->gameObject().activeInHierarchy());
}
