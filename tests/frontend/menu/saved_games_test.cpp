/*
 * Puts save files of many kinds into the run's save folder, opens the saved games window and
 * checks what the player gets from it. Each listed panel is flattened to one line of text, so
 * name, message, colour and button state are compared together. From there the tests follow a
 * chosen file into the menu's record and on to the loading screen, or through the confirm window
 * to its deletion. Files have to be written before open(), as the folder is read when the window
 * opens.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/dropdown.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "menu_run.hpp"
#include "save/records/level_codec.hpp"

using menutest::MenuRun;
namespace fs = std::filesystem;

namespace {

// Writes a file that parses, so only the version and the time decide how it is judged. In these
// tests version 3 loads, while 2 and 4 are refused. A time of nullopt leaves the field unset, and
// the entry then shows an empty text but still loads.
void writeSave(const fs::path& file, int version, std::optional<std::string> time) {
    save::LevelSaveable level;
    level.SaveVersion = version;
    level.SaveTime = std::move(time);
    std::ofstream(file, std::ios::binary) << save::writeLevel(level);
}

template <class T>
T* part(engine::GameObject& entry, const char* name) {
    // The found child is used unchecked, so the name has to be one that the entry really has.
    return entry.transform().find(name)->gameObject().getComponent<T>();
}

// Each listed entry as the player sees it: its name, its text, red or white, and whether it loads.
std::vector<std::string> entries(MenuRun& m) {
    std::vector<std::string> out;
    for (auto& panel : m.menu->listPanels) {
        // Panels that are gone or hidden are passed over, so the result holds just what is on
        // screen.
        if (!panel || !panel->activeInHierarchy()) continue;
        const auto* error = part<engine::ui::Text>(*panel, "ErrorText");
        out.push_back(panel->name() + " | " + part<engine::ui::Text>(*panel, "SaveName")->text + " | " + error->text + " | " +
                      (error->color == engine::Color{1, 0, 0, 1} ? "red" : "white") + " | " +
                      (part<engine::ui::Button>(*panel, "LoadButton")->interactable ? "loads" : "-"));
    }
    return out;
}

// Gives null when no panel has that file name. The callers below use the result at once, so they
// ask only for files they have written and listed.
engine::GameObject* entry(MenuRun& m, const std::string& file) {
    for (auto& panel : m.menu->listPanels)
        if (panel && panel->name() == file) return panel.get();
    return nullptr;
}

struct Saves : MenuRun {
    // The folder is made here because ofstream creates no directories, and a write that failed for
    // that reason would go unnoticed in writeSave.
    Saves() { fs::create_directories(saves()); }
    // The assertion ends only open() itself when the button can't be clicked; the calling test
    // records the failure and runs on.
    void open() { ASSERT_TRUE(click("LoadGameButton")); }
};

}  // namespace

TEST(SavedGames, EachSaveFileIsReadAndJudgedInNameOrder) {
    Saves m;
    writeSave(m.saves() / "b_good.sav", 3, "01/02/2026 10:00:00");
    writeSave(m.saves() / "a_old.sav", 2, "01/02/2020 10:00:00");
    writeSave(m.saves() / "c_new.sav", 4, "01/02/2030 10:00:00");
    writeSave(m.saves() / "g_notime.sav", 3, std::nullopt);
    // Both endings are dropped from the shown name, giving "twice", while the panel keeps the full
    // file name.
    writeSave(m.saves() / "twice.sav.sav", 3, "05/06/2026 07:08:09");
    // The ending is matched by case, so this file is missing from the expected list although its
    // content is good.
    writeSave(m.saves() / "UPPER.SAV", 3, "01/02/2026 10:00:00");
    std::ofstream(m.saves() / "d_broken.sav") << "not a save at all";
    std::ofstream(m.saves() / "e_empty.sav");
    std::ofstream(m.saves() / "notes.txt") << "x";
    // Too large to read: the reader never gets it.
    std::ofstream(m.saves() / "f_huge.sav");
    // 65 << 20 is 65 * 1048576 = 68157440 bytes. The file is grown by resizing, so no such amount
    // has to be written out here.
    fs::resize_file(m.saves() / "f_huge.sav", std::uintmax_t{65} << 20);
    m.open();
    EXPECT_FALSE(m.shown("NoSavesFound"));
    EXPECT_EQ(entries(m), (std::vector<std::string>{
                              "a_old.sav | Save Name: a_old | Save version not compatible | red | -",
                              "b_good.sav | Save Name: b_good | 01/02/2026 10:00:00 | white | loads",
                              "c_new.sav | Save Name: c_new | Save version not compatible | red | -",
                              "d_broken.sav | Save Name: d_broken | Save file is broken | red | -",
                              "e_empty.sav | Save Name: e_empty | Save file is broken | red | -",
                              "f_huge.sav | Save Name: f_huge | Save file is broken | red | -",
                              "g_notime.sav | Save Name: g_notime |  | white | loads",
                              "twice.sav.sav | Save Name: twice | 05/06/2026 07:08:09 | white | loads",
                          }));
    // Opening the window again lists each save once.
    m.click("BackButton");
    m.open();
    // Ten files lie in the folder; notes.txt and UPPER.SAV are not listed, which leaves eight.
    // Sixteen would mean that the panels of the first opening were still there.
    EXPECT_EQ(entries(m).size(), 8u);
}

TEST(SavedGames, TheNoticeShowsOnlyForAFolderWithoutFiles) {
    {
        Saves m;
        m.open();
        EXPECT_TRUE(m.shown("NoSavesFound"));
        EXPECT_TRUE(entries(m).empty());
    }
    {
        Saves m;
        fs::remove_all(m.saves());  // made again when missing
        m.open();
        EXPECT_TRUE(m.shown("NoSavesFound"));
        EXPECT_TRUE(fs::is_directory(m.saves()));
    }
    {
        Saves m;
        // The notice goes by files of any kind, not by saves: with this one file the list is empty
        // and the notice stays hidden as well.
        std::ofstream(m.saves() / "notes.txt") << "x";
        m.open();
        EXPECT_FALSE(m.shown("NoSavesFound"));
        EXPECT_TRUE(entries(m).empty());
    }
}

TEST(SavedGames, AnEntrysLoadButtonHandsItsFileToTheLoadingScreen) {
    Saves m;
    writeSave(m.saves() / "mine.sav", 3, "01/02/2026 10:00:00");
    m.open();
    m.clickAt(part<engine::ui::Button>(*entry(m, "mine.sav"), "LoadButton")->gameObject());
    EXPECT_EQ(m.record().loadSave, "mine.sav");
    EXPECT_TRUE(m.shown("WaitWindow"));
    // The scene changes after a delay, with the wait window up meanwhile: at 0.4 seconds the menu
    // is still there, at 0.4 + 0.2 = 0.6 it has gone.
    m.runFor(0.4);
    EXPECT_EQ(m.world().sceneName(), "MainMenu");
    m.runFor(0.2);
    ASSERT_EQ(m.world().sceneName(), "GRID_Generation");
    auto* screen = m.world().findObjectOfType<frontend::ZEVLoading>(true);
    ASSERT_TRUE(screen && screen->mmp);
    // The file name has to survive the change of scene, so it is read from the record that the
    // loading screen holds.
    EXPECT_EQ(screen->mmp->loadSave, "mine.sav");
}

TEST(SavedGames, TheChoiceListOffersTheSavesThatLoad) {
    Saves m;
    writeSave(m.saves() / "one.sav", 3, "t");
    writeSave(m.saves() / "old.sav", 2, "t");
    writeSave(m.saves() / "two.sav", 3, "t");
    m.open();
    std::vector<std::string> offered;
    for (const auto& option : m.menu->drop->options()) offered.push_back(option.text);
    EXPECT_EQ(offered, (std::vector<std::string>{"one.sav", "two.sav"}));
    // The index counts the offered saves, not the listed ones. By name the files are old, one,
    // two, so index 1 of the full list would be one.sav; with old.sav left out it is two.sav.
    m.menu->drop->setValue(1);
    m.click("LoadChosen");
    EXPECT_EQ(m.record().loadSave, "two.sav");
    m.runFor(0.6);
    EXPECT_EQ(m.world().sceneName(), "GRID_Generation");
}

TEST(SavedGames, DeletingAsksFirstAndListsAgain) {
    Saves m;
    writeSave(m.saves() / "keep.sav", 3, "t");
    // Version 2 can't be loaded, yet its entry can still be deleted.
    writeSave(m.saves() / "gone.sav", 2, "t");
    m.open();
    m.clickAt(part<engine::ui::Button>(*entry(m, "gone.sav"), "DeleteButton")->gameObject());
    ASSERT_TRUE(m.shown("ConfirmWindow"));
    m.click("No");
    EXPECT_TRUE(fs::exists(m.saves() / "gone.sav"));
    EXPECT_EQ(entries(m).size(), 2u);

    // The entry is looked up again instead of being kept from before, since the panels may be
    // replaced when the files are listed anew.
    m.clickAt(part<engine::ui::Button>(*entry(m, "gone.sav"), "DeleteButton")->gameObject());
    m.click("Yes");
    EXPECT_FALSE(fs::exists(m.saves() / "gone.sav"));
    EXPECT_EQ(entries(m), (std::vector<std::string>{"keep.sav | Save Name: keep | t | white | loads"}));
    EXPECT_FALSE(m.shown("NoSavesFound"));

    // Deleting the last save has to bring up the notice without the window being opened again.
    m.clickAt(part<engine::ui::Button>(*entry(m, "keep.sav"), "DeleteButton")->gameObject());
    m.click("Yes");
    EXPECT_TRUE(entries(m).empty());
    EXPECT_TRUE(m.shown("NoSavesFound"));
}
