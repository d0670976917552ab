// The death screen: what it freezes and shows, its line of difficulty, save
// name and seed filled in one pass, and its load button, enabled exactly while
// the current save's file is there.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "play_scene.hpp"

namespace {

using playtest::DataFolderHere;
using playtest::PlayScene;

// Shows the death screen in small play scenes and reads the result from the panel's children,
// found by name through element and text. Each case sets difficulty, save name, seed or files
// first and calls Show afterwards, since Show is what turns that state into the line of text and
// the state of the button. The tables build a new PlayScene for each row, so no row inherits a
// shown screen. Load and Quit are called directly, and their effects are read from the save, the
// time scale and the pending scene.
engine::GameObject& element(const PlayScene& p, const char* name) {
    return p.screens.death->DS->transform().find(name)->gameObject();
}
// The element must carry a Text component of its own; the reference reads the live string, so it
// follows later changes.
const std::string& text(const PlayScene& p, const char* name) {
    return element(p, name).getComponent<engine::ui::Text>()->text;
}

TEST(DieScreen, FreezesTheGameAndShowsTheDeathText) {
    DataFolderHere data("freeze");
    PlayScene p;
    p.screens.death->Show("Eaten by the dark.");
    EXPECT_TRUE(p.screens.death->DS->activeSelf());
    EXPECT_FALSE(p.hud.input->activeSelf());
    EXPECT_EQ(p.timeScale(), 0);
    EXPECT_FALSE(p.input->cursorLocked());
    EXPECT_EQ(text(p, "DeathMSG"), "Eaten by the dark.");
}

TEST(DieScreen, FillsTheSaveLineInOnePassFromItsTemplateAtEveryDeath) {
    DataFolderHere data("line");
    struct Row {
        bool easy, normal, hard;
        const char* saveName;
        int seed;
        const char* line;
    };
    // A save name loses each ".sav" in it, not just the ending: "a.savb.sav" is shown as "ab".
    // With no difficulty set the word is "null". The last name is made of words that look like
    // placeholders and must come through unchanged, which replacing one placeholder after another
    // over the whole line would spoil.
    const Row rows[] = {
        {true, false, false, "run1", 42, "Difficulty: Safe     Save: run1     Map seed: 42"},
        {false, true, false, "run1.sav", -7, "Difficulty: Euclid     Save: run1     Map seed: -7"},
        {false, false, true, "a.savb.sav", 1111111, "Difficulty: Keter     Save: ab     Map seed: 1111111"},
        {false, false, false, "MAPSEED DIFF", 5, "Difficulty: null     Save: MAPSEED DIFF     Map seed: 5"},
    };
    for (const Row& r : rows) {
        PlayScene p;
        p.gm->easy = r.easy;
        p.gm->normal = r.normal;
        p.gm->hard = r.hard;
        p.save->saveName = r.saveName;
        p.s.hub->GeneratorSeed = r.seed;
        p.screens.death->Show("x");
        EXPECT_EQ(text(p, "SaveText"), r.line) << r.saveName;
    }
    // A second death in the same game shows that game as it is then.
    PlayScene p;
    p.gm->easy = true;
    p.save->saveName = "first";
    p.screens.death->Show("x");
    // Loading closes the first death, and the second Show must start from the template again.
    // Filling in the text already shown would find no placeholders left and keep "first" and the
    // old seed.
    p.screens.death->Load();
    p.save->saveName = "second";
    p.s.hub->GeneratorSeed = 9;
    p.screens.death->Show("y");
    EXPECT_EQ(text(p, "SaveText"), "Difficulty: Safe     Save: second     Map seed: 9");
}

TEST(DieScreen, TheLoadButtonWorksExactlyWhileTheSavesFileIsThere) {
    struct Row {
        const char* saveName;
        const char* fileOnDisk;  // none: no file
        bool saveCode;
        bool loadable;
    };
    // The match is exact in case, so "Run" does not find run.sav. A name ending in ".sav" does not
    // get a second ending, while "a.sav.b" does, because its ".sav" is in the middle. In the last
    // row the file exists but the game has no save object to load it with.
    const Row rows[] = {
        {"run", "run.sav", true, true},       {"run.sav", "run.sav", true, true},
        {"Run", "run.sav", true, false},      {"run", nullptr, true, false},
        {"a.sav.b", "a.sav.b.sav", true, true}, {"run", "run.sav", false, false},
    };
    for (const Row& r : rows) {
        DataFolderHere data("load");
        if (r.fileOnDisk) data.addSave(r.fileOnDisk);
        PlayScene p;
        p.save->saveName = r.saveName;
        if (!r.saveCode) {
            // The step gives the world a frame to drop the destroyed save before Show looks for
            // it.
            p.s.world.destroy(*p.save);
            p.step();
        }
        p.screens.death->Show("x");
        engine::GameObject& load = element(p, "LoadGame");
        EXPECT_EQ(load.getComponent<engine::ui::Button>()->interactable, r.loadable) << r.saveName;
        EXPECT_EQ(load.getComponentInChildren<engine::ui::Text>()->color,
                  r.loadable ? engine::Color::white() : frontend::DieScreen::kUnavailable)
            << r.saveName;
    }
}

TEST(DieScreen, LoadRestoresTheSaveAndQuitLeavesForTheMenuBothAtFullSpeed) {
    DataFolderHere data("buttons");
    {
        PlayScene p;
        p.screens.death->Show("x");
        p.screens.death->Load();
        EXPECT_EQ(p.save->loads, 1);
        EXPECT_FALSE(p.screens.death->DS->activeSelf());
        EXPECT_EQ(p.timeScale(), 1);
    }
    {
        PlayScene p;
        p.screens.death->Show("x");
        p.screens.death->Quit();
        EXPECT_EQ(p.timeScale(), 1);
        // No step has run since Quit, so the menu is still a pending scene here.
        EXPECT_EQ(p.s.world.pendingScene(), "MainMenu");
        EXPECT_EQ(p.save->saves, 0);
    }
}

}  // namespace
