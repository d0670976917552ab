/*
 * Drives the real main menu scene from typed text to the scene that follows a start. A test fills
 * the name and seed fields, calls `New()` directly instead of clicking, then lets simulated time
 * run, because the scene changes some time after the call. Results are read from the scene's name
 * and from the preferences record, which outlives the menu and is taken over by the loading
 * screen. The last tests cover a leftover record and the start-up path that leads to the menu.
 */
#include <gtest/gtest.h>

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/ui/input_field.hpp"
#include "frontend/menu/game_start.hpp"
#include "loading_scene.hpp"

using frontendtest::LoadingScene;

namespace {

// Loads the menu on top of the shared loading fixture. The frame is run before `menu` is looked
// up, and `menu` points into `world`, so it must not be used once the scene has changed.
// `record()` dereferences its result unchecked, so a record has to exist.
struct Menu : LoadingScene {
    frontend::GameStart* menu = nullptr;
    Menu() {
        world.loadSceneNow("MainMenu");
        world.runFrames(1);
        menu = world.findObjectOfType<frontend::GameStart>();
    }
    frontend::MainMenuPreferences& record() const { return *world.findObjectOfType<frontend::MainMenuPreferences>(true); }
    void type(const std::string& name, const std::string& seed) {
        menu->Name->setText(name);
        menu->mapSeed->setText(seed);
    }
};

}  // namespace

TEST(MainMenu, TakesOnlySaveNamesThatCanBecomeAFileName) {
    struct Case {
        std::string name;
        bool accepted;
    };
    // The edges to keep: a blank is refused in front but accepted at the end, bytes outside ASCII
    // are refused, and 200 characters pass where 201 do not.
    for (const Case& c : {Case{"facility", true}, Case{"ends with a blank ", true}, Case{"", false}, Case{" leading", false},
                          Case{"a/b", false}, Case{"a\\b", false}, Case{"tab\there", false}, Case{"..", false},
                          Case{"Run (2) - it's_v1.5", true}, Case{"semi;colon", false}, Case{"na\xc3\xafve", false},
                          Case{"line\nbreak", false}, Case{"star*", false},
                          Case{std::string(200, 'x'), true}, Case{std::string(201, 'x'), false}}) {
        Menu m;
        m.type(c.name, "");
        m.menu->New();
        m.world.runFor(0.6);
        EXPECT_EQ(m.world.sceneName() == "GRID_Generation", c.accepted) << "'" << c.name << "'";
        EXPECT_EQ(m.record().saveName, c.accepted ? c.name : "") << "'" << c.name << "'";
    }
}

TEST(MainMenu, ReadsTheSeedAsADecimalThirtyTwoBitNumber) {
    struct Case {
        std::string typed;
        bool starts;
        int stored;
    };
    // 2147483648 is one above the largest int and is refused, not wrapped. The smallest int is
    // written as -2147483647 - 1 because 2147483648 is no int literal that could be negated.
    for (const Case& c : {Case{"42", true, 42}, Case{"  42 ", true, 42}, Case{"+7", true, 7}, Case{"0", true, 0},
                          Case{"-5", true, -5}, Case{"", true, -1}, Case{"4x", false, -1}, Case{"2147483648", false, -1},
                          Case{"-2147483648", true, -2147483647 - 1}}) {
        Menu m;
        // A known value beforehand shows that both an empty field and a refused seed leave the
        // record's seed as it was.
        m.record().mapSeed = -1;
        m.type("run", c.typed);
        m.menu->New();
        // The flags are written before the seed is read, even when the seed stops the start.
        EXPECT_FALSE(m.record().intro);
        m.world.runFor(0.6);
        EXPECT_EQ(m.world.sceneName() == "GRID_Generation", c.starts) << "'" << c.typed << "'";
        EXPECT_EQ(m.record().mapSeed, c.stored) << "'" << c.typed << "'";
    }
}

TEST(MainMenu, HandsTheRecordToTheGenerationSceneHalfASecondLater) {
    Menu m;
    m.type("run", "42");
    m.menu->New();
    EXPECT_EQ(engine::AudioListener::volume(m.world), 0.0f);
    EXPECT_TRUE(m.menu->WaitWindow->activeSelf());
    m.world.runFor(0.4);
    EXPECT_EQ(m.world.sceneName(), "MainMenu");
    // 0.4 s is too early and 0.6 s is enough, which brackets the half second without depending on
    // the exact frame.
    m.world.runFor(0.2);
    ASSERT_EQ(m.world.sceneName(), "GRID_Generation");
    EXPECT_EQ(m.world.findObjectOfType<frontend::GameStart>(true), nullptr);
    // The loading screen took the record and gave the sound back.
    const auto& screen = m.screen();
    ASSERT_TRUE(screen.mmp);
    EXPECT_EQ(screen.mmp->saveName, "run");
    EXPECT_EQ(m.world.findObjectOfType<mapgen::MapGenerator>()->randomSeed, 42);
    EXPECT_EQ(engine::AudioListener::volume(m.world), 1.0f);
}

TEST(MainMenu, ARecordLeftFromAnEarlierVisitIsRemoved) {
    LoadingScene s;
    auto& stale = s.record();
    stale.mapSeed = 1234;
    s.world.loadSceneNow("MainMenu");
    s.world.runFrames(2);
    const auto records = s.world.findObjectsOfType<frontend::MainMenuPreferences>(true);
    ASSERT_EQ(records.size(), 1u);
    // The count alone would also pass if the old record had survived, so the remaining one must be
    // the menu's own.
    EXPECT_EQ(records.front(), s.world.findObjectOfType<frontend::GameStart>()->mmp.get());
}

TEST(StartUp, GoesFromTheContentSceneThroughTheRoomLoadToTheMenu) {
    LoadingScene s;
    s.world.loadSceneNow(frontend::kStartScene);
    // The two runs add up to 2.2 s, so the change to the menu has to fall between 1.9 s and 2.2 s.
    s.world.runFor(1.9);
    EXPECT_EQ(s.world.sceneName(), "OriginalGame");
    s.world.runFor(0.3);
    EXPECT_EQ(s.world.sceneName(), "MainMenu");
    auto* content = s.world.findObjectOfType<content::LoadFiles>();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->original);
    EXPECT_NE(s.world.findObjectOfType<frontend::GameStart>(), nullptr);
}
