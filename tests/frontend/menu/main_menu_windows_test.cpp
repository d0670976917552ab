/*
 * Plays the main menu through mouse clicks on named objects, so a button that is hidden or covered
 * fails here even if its handler works. Most checks reduce the screen to a short string and
 * compare it whole, which also catches things that should have vanished. The later tests follow a
 * new game from the window's choices into the record and on to the next scene, with a question in
 * between when the save name is taken.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/toggle.hpp"
#include "menu_run.hpp"

using menutest::MenuRun;
namespace fs = std::filesystem;

namespace {

// `showing()` lists open windows in this order. The wait and confirm windows are not among them,
// so the tests check those by name.
const char* const kWindows[] = {"NewGameWindow", "SavedGamesWindow", "SettingsWindow", "CreditsWindow", "ModsWindow"};
const char* const kMainButtons[] = {"NewGameButton", "LoadGameButton", "SettingsButton", "CreditsButton", "ModsButton",
                                    "ExitButton"};

// What the menu shows: the logo, the main screen's buttons, the back button and the one open window.
std::string showing(MenuRun& m) {
    std::string out = m.shown("Logo") ? "logo" : "";
    int buttons = 0;
    for (const char* name : kMainButtons) buttons += m.shown(name);
    out += " buttons:" + std::to_string(buttons);
    if (m.shown("BackButton")) out += " back";
    // Does not stop at the first hit: two windows open at once give two names, and the comparison
    // with a single name fails.
    for (const char* name : kWindows)
        if (m.shown(name)) out += std::string(" ") + name;
    return out;
}

}  // namespace

TEST(MainMenuWindows, EachButtonOpensItsWindowAndBackReturnsToTheMainScreen) {
    MenuRun m;
    EXPECT_EQ(showing(m), "logo buttons:6");
    EXPECT_FALSE(m.shown("WaitWindow"));
    struct Case {
        const char* button;
        const char* window;
    };
    for (const Case& c : {Case{"NewGameButton", "NewGameWindow"}, Case{"LoadGameButton", "SavedGamesWindow"},
                          Case{"SettingsButton", "SettingsWindow"}, Case{"CreditsButton", "CreditsWindow"},
                          Case{"ModsButton", "ModsWindow"}}) {
        ASSERT_TRUE(m.click(c.button)) << c.button;
        EXPECT_EQ(showing(m), std::string(" buttons:0 back ") + c.window) << c.button;
        // Going back is part of the loop's next round too: the main buttons are hidden while a
        // window is open, and `click()` returns false for a hidden object.
        ASSERT_TRUE(m.click("BackButton"));
        EXPECT_EQ(showing(m), "logo buttons:6") << c.button;
    }
}

TEST(MainMenuWindows, ExactlyOneDifficultyIsOnWithItsText) {
    MenuRun m;
    m.click("NewGameButton");
    // One digit per toggle in the order of `diff`, so "001" says both that the third is on and
    // that the other two are off.
    auto on = [&] {
        std::string out;
        for (int i = 0; i < 3; ++i) out += m.menu->diff[static_cast<std::size_t>(i)]->isOn() ? "1" : "0";
        return out;
    };
    // Twelve characters are enough to tell the three descriptions apart without tying the test to
    // their full wording.
    auto text = [&] { return m.menu->diffDesc->text.substr(0, 12); };
    EXPECT_EQ(on(), "100");
    EXPECT_EQ(text(), "The game can");
    m.clickAt(m.menu->diff[0]->gameObject());  // turning the one that is on off turns it straight back on
    EXPECT_EQ(on(), "100");
    EXPECT_EQ(text(), "The game can");
    m.clickAt(m.menu->diff[2]->gameObject());
    EXPECT_EQ(on(), "001");
    EXPECT_EQ(text(), "Keter-class ");
    m.clickAt(m.menu->diff[1]->gameObject());
    EXPECT_EQ(on(), "010");
    EXPECT_EQ(text(), "In Euclid di");
}

TEST(MainMenuWindows, ANewGameTakesTheChoicesOfTheWindow) {
    MenuRun m;
    m.click("NewGameButton");
    m.menu->Name->setText("run");
    m.menu->mapSeed->setText("42");
    m.clickAt(m.menu->diff[2]->gameObject());
    m.clickAt(m.menu->intro->gameObject());
    ASSERT_TRUE(m.click("StartButton"));
    // The wait window and the record are checked before time runs on, as both must be in place by
    // the time the click is done.
    EXPECT_TRUE(m.shown("WaitWindow"));
    const auto& r = m.record();
    EXPECT_EQ(r.saveName, "run");
    EXPECT_EQ(r.mapSeed, 42);
    EXPECT_TRUE(r.intro);
    EXPECT_EQ(std::string() + (r.easy ? "1" : "0") + (r.normal ? "1" : "0") + (r.hard ? "1" : "0"), "001");
    m.runFor(0.6);
    EXPECT_EQ(m.world().sceneName(), "GRID_Generation");
}

TEST(MainMenuWindows, ReusingASavesNameAsksFirst) {
    MenuRun m;
    // An output stream does not create folders, so without this no file would be written and the
    // name would count as free.
    fs::create_directories(m.saves());
    std::ofstream(m.saves() / "taken.sav") << "x";
    m.click("NewGameButton");
    m.menu->Name->setText("taken");
    m.click("StartButton");
    // Longer than the delay of a start, so still being in the menu means that no start is pending
    // behind the question. The same wait after "No" shows that refusing leaves none either.
    m.runFor(0.6);
    EXPECT_EQ(m.world().sceneName(), "MainMenu");
    ASSERT_TRUE(m.shown("ConfirmWindow"));
    m.click("No");
    EXPECT_FALSE(m.shown("ConfirmWindow"));
    m.runFor(0.6);
    EXPECT_EQ(m.world().sceneName(), "MainMenu");
    EXPECT_EQ(m.record().saveName, "");
    // Asked again, and this time agreed to.
    m.click("StartButton");
    ASSERT_TRUE(m.shown("ConfirmWindow"));
    m.click("Yes");
    m.runFor(0.6);
    EXPECT_EQ(m.world().sceneName(), "GRID_Generation");
    EXPECT_EQ(m.record().saveName, "taken");
}
