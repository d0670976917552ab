/*
 * Runs the whole mod start against a test repository: what is fetched, what is kept on disk, what
 * the screen shows and where the game goes next. ModStart builds the scene by hand, with LoadFiles
 * and ModLoader on one owner, and settle() steps it until the mod is played or the load has
 * failed. The mod's name reaches the loader through the global settings, so a test calls choose()
 * before it creates a ModStart. The repository records the requests it gets, and tests with
 * several runs clear that list so that each run is checked alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>

#include "content/lookup/load_files.hpp"
#include "content/screens/loading_text.hpp"
#include "content/mods/mod_loader.hpp"
#include "content/mods/mod_records.hpp"
#include "content/mods/mod_repository.hpp"
#include "content/screens/slide_gui.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"

using namespace content;
using modtest::FixtureRepository;
using modtest::GameSandbox;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// What the mod start scene carries: the content owner with its loader, the
// loading text, both progress bars and a hidden way back.
struct ModStart {
    // With original set, the owner acts as the built-in set and leaves mods alone. Without
    // withStartUp the scene GameStart stays unknown to the world, so the way back has nowhere to
    // lead.
    explicit ModStart(bool original = false, bool withStartUp = true) {
        for (const char* scene : {"RoomsLoadMod", "RoomsLoad", "GameStart", "ModGame"})
            if (withStartUp || std::string_view(scene) != "GameStart") world.registerScene(scene, [](engine::World&) {});
        auto& owner = world.createObject("ContentOwner");
        files = &owner.addComponent<LoadFiles>();
        files->original = original;
        loader = &owner.addComponent<ModLoader>();
        files->Slid = &bar("FileBar");
        files->Slid2 = &bar("QueueBar");
        auto& textObject = world.createObject("LoadingText");
        text = &textObject.addComponent<engine::ui::Text>();
        textObject.addComponent<LF_UIText>().text = text.get();
        auto& backObject = world.createObject("Back");
        backObject.setActive(false);
        back = &backObject;
        loader->backControl = &backObject;
    }

    SlideGUI& bar(const char* name) {
        auto& o = world.createObject(name);
        world.keepOnLoad(o);  // so a test can still read the bars after the mod is played
        // A maximum of 100 lets the targets be read as percentages.
        o.addComponent<engine::ui::Slider>().setMaxValue(100);
        return o.addComponent<SlideGUI>();
    }

    // Runs the start-up, then frames until the mod is played or the load stops.
    bool settle() {
        // The load begins only after two seconds, so these are run off first; pumpUntil then steps
        // the world until one of the two ends is reached.
        world.runFor(2.1);
        // A failed load counts as settled too, so true does not mean that the mod is played; tests
        // check the scene or failure() next.
        return testing_http::pumpUntil([&] { return world.sceneName() == "RoomsLoadMod" || !loader->failure().empty(); },
                                       [&] {
                                           world.step(engine::World::kHeadlessStep);
                                           sampleBars();
                                       });
    }

    // The latest target of each bar while a file downloads, frame by frame
    // (an idle bar, with no target yet, reads 0 and is left out).
    void sampleBars() {
        if (files->downloading.empty()) return;
        // Filed under the name being downloaded, so each bundle's share of the bar can be checked
        // alone.
        if (files->Slid2->TargetInt != 0) queueTargets[files->downloading].push_back(files->Slid2->TargetInt);
        if (files->Slid->TargetInt != 0) fileTargets[files->downloading].push_back(files->Slid->TargetInt);
    }

    engine::World world;
    LoadFiles* files = nullptr;  // kept across scene loads, so these stay valid
    ModLoader* loader = nullptr;
    engine::Handle<engine::ui::Text> text;
    engine::Handle<engine::GameObject> back;
    std::map<std::string, std::vector<float>> queueTargets;
    std::map<std::string, std::vector<float>> fileTargets;
};

class ModLoading : public ::testing::Test {
protected:
    void SetUp() override { engine::Settings::global().setString(kRepositorySettingKey, repository.base()); }

    void choose(const std::string& mod) { engine::Settings::global().setString("mod", mod); }
    Strings modFiles(const std::string& mod) const {
        Strings out;
        // Folders are listed in no fixed order, hence the sort; capitals come first, so "Mod.json"
        // stands before "gfx". A folder that does not exist throws, so even an expected empty list
        // needs the folder to be there.
        for (auto& e : std::filesystem::directory_iterator(sandbox.mods() / mod)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    GameSandbox sandbox;
    FixtureRepository repository;
    engine::QuietStderr quiet;
};

TEST_F(ModLoading, FirstRunDownloadsEverythingInOrderAndTheSecondRunNothing) {
    choose("NightShift");
    {
        engine::LogCapture log;
        ModStart start;
        ASSERT_TRUE(start.settle());
        EXPECT_EQ(start.world.sceneName(), "RoomsLoadMod");
        EXPECT_EQ(repository.requested(),
                  (Strings{"/NightShift/Mod.json", "/NightShift/Assets/sfx", "/NightShift/Assets/gfx"}));
        EXPECT_EQ(modFiles("NightShift"), (Strings{"Mod.json", "gfx", "sfx"}));
        // The mod was read from what arrived.
        ASSERT_EQ(start.files->SelectedMod.sounds.OpenDoorSFX.size(), 3u);
        ASSERT_TRUE(start.files->SelectedMod.sounds.OpenDoorSFX[0]);
        EXPECT_EQ(start.files->SelectedMod.sounds.OpenDoorSFX[0]->name, "DoorOpen1.mp3");
        EXPECT_TRUE(start.files->GetTex("sprinticon.png"));
        EXPECT_TRUE(start.files->downloading.empty());
        EXPECT_TRUE(start.files->notLoadedBundles.empty());
        EXPECT_TRUE(start.loader->failure().empty());
        EXPECT_TRUE(log.contains(repository.base() + "NightShift/Assets/sfx"));
        EXPECT_TRUE(log.lines(engine::LogLevel::Error).empty());

        // The overall bar covers the first half with "sfx" and the second with "gfx";
        // the file bar ends each file at 100.
        ASSERT_FALSE(start.queueTargets["sfx"].empty());
        for (float t : start.queueTargets["sfx"]) EXPECT_LE(t, 50.0f);
        for (float t : start.queueTargets["gfx"]) EXPECT_GE(t, 50.0f);
        ASSERT_FALSE(start.queueTargets["gfx"].empty());
        EXPECT_EQ(start.queueTargets["gfx"].front(), 50.0f);  // where "sfx" left it
        // sampleBars drops targets of 0, so the first one kept for "gfx" is already the full 100.
        EXPECT_EQ(start.fileTargets["gfx"].front(), 100.0f);
        // The lines above read targets; these read the sliders' shown values, which are given time
        // to get there.
        start.world.runFor(1.5);
        EXPECT_EQ(start.files->Slid2->Slid->value(), 0.0f);  // back to empty once the queue is done
        EXPECT_EQ(start.files->Slid->Slid->value(), 100.0f);
    }
    // Forget the first run's requests, so that an empty list below means the second fetched
    // nothing.
    repository.clearRequests();
    {
        ModStart again;
        ASSERT_TRUE(again.settle());
        EXPECT_EQ(again.world.sceneName(), "RoomsLoadMod");
        EXPECT_TRUE(repository.requested().empty());
        EXPECT_TRUE(again.files->GetTex("sprinticon.png"));
    }
}

TEST_F(ModLoading, OnlyTheMissingOrUnreadableBundleIsFetched) {
    struct Case {
        std::string bundle;
        bool unreadable;  // on disk but no bundle, rather than missing
    };
    for (Case c : {Case{"gfx", false}, Case{"sfx", false}, Case{"sfx", true}}) {
        SCOPED_TRACE(c.bundle + (c.unreadable ? " unreadable" : " missing"));
        // Each case starts from a complete install and then spoils or removes one bundle, so the
        // single request below is for that bundle and the descriptor on disk is kept.
        std::filesystem::remove_all(sandbox.mods());
        repository.install("NightShift", sandbox.mods());
        std::filesystem::path file = sandbox.mods() / "NightShift" / c.bundle;
        if (c.unreadable)
            ASSERT_TRUE(engine::files::writeFileAtomic(file, "half of a bundle"));
        else
            std::filesystem::remove(file);
        repository.clearRequests();
        choose("NightShift");
        ModStart start;
        ASSERT_TRUE(start.settle());
        EXPECT_EQ(start.world.sceneName(), "RoomsLoadMod");
        EXPECT_EQ(repository.requested(), (Strings{"/NightShift/Assets/" + c.bundle}));
        // A lone bundle moves the overall bar over its second half.
        ASSERT_FALSE(start.queueTargets[c.bundle].empty());
        for (float t : start.queueTargets[c.bundle]) EXPECT_GE(t, 50.0f);
        EXPECT_EQ(modFiles("NightShift"), (Strings{"Mod.json", "gfx", "sfx"}));
        // Read again from the start after the download: each slot once, not twice.
        EXPECT_EQ(start.files->SelectedMod.sounds.OpenDoorSFX.size(), 3u);
        EXPECT_TRUE(start.files->GetTex("Achv055"));
    }
}

TEST_F(ModLoading, EveryFailureStopsSafelyAndSaysSo) {
    struct Case {
        std::string mod;
        Strings requests;
        Strings filesLeft;
        std::string logged;
        std::string shown;
    };
    const Strings threeDescriptors(3, "/Garbled/Mod.json");
    // There are two kinds of failure. When the transfer itself fails, as for "Missing", "Huge",
    // "Broken" and "Cut", the file is asked for once and the load stops. When a file arrives but
    // cannot be read, as for "Garbled" and "NotZip", it is fetched 3 times before the load gives
    // up. Either way the files after it are not requested.
    std::vector<Case> cases = {
        {"Missing", {"/Missing/Mod.json"}, {}, "HTTP/1.1 404 Not Found", "Download failed\n'Mod.json'"},
        // Refused at its announced size, not fetched whole and then again.
        {"Huge", {"/Huge/Mod.json"}, {}, "Maximum file size exceeded", "Download failed\n'Mod.json'"},
        {"Broken", {"/Broken/Mod.json"}, {}, "HTTP/1.1 500 Internal Server Error", "Download failed\n'Mod.json'"},
        {"Garbled", threeDescriptors, {}, "Garbled': Mod.json is still unreadable after 3 downloads",
         "Download failed\n'Mod.json'"},
        {"Cut", {"/Cut/Mod.json", "/Cut/Assets/sfx"}, {"Mod.json"}, "bytes remaining to read", "Download failed\n'sfx'"},
        {"NotZip", {"/NotZip/Mod.json", "/NotZip/Assets/sfx", "/NotZip/Assets/sfx", "/NotZip/Assets/sfx"}, {"Mod.json"},
         "not a readable bundle", "Download failed\n'sfx'"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.mod);
        repository.clearRequests();
        choose(c.mod);
        engine::LogCapture log;
        ModStart start;
        ASSERT_TRUE(start.settle());
        EXPECT_EQ(start.loader->failure(), c.shown);
        EXPECT_EQ(repository.requested(), c.requests);
        EXPECT_EQ(modFiles(c.mod), c.filesLeft);  // nothing half-written, nothing that marks the mod installed
        bool logged = false;
        for (auto& line : log.lines(engine::LogLevel::Error)) logged |= line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(logged) << c.logged;

        // The game goes on: the loading text tells the failure instead of a download, and the way back shows.
        start.world.runFor(0.5);
        // ModStart loads no scene by name, so the empty name means that the load led nowhere.
        EXPECT_EQ(start.world.sceneName(), "");
        EXPECT_EQ(start.text->text, c.shown);
        EXPECT_TRUE(start.back->activeSelf());
        start.loader->GoBack();
        // The switch takes effect on a step of the world, so one is run before the scene is
        // checked.
        start.world.step(engine::World::kHeadlessStep);
        EXPECT_EQ(start.world.sceneName(), "GameStart");
        // The stored choice goes back to "original", so the next start does not run into the same
        // failed mod.
        EXPECT_EQ(engine::Settings::global().getString("mod"), "original");
        // The content owner ends with the switch, so start.files and start.loader must not be used
        // from here on.
        EXPECT_EQ(start.world.findObjectOfType<LoadFiles>(), nullptr);
    }
}

TEST_F(ModLoading, WithoutTheStartUpSceneTheWayBackKeepsTheStoppedLoadOnScreen) {
    choose("Missing");
    // The second false leaves GameStart unregistered, so GoBack() finds no scene to go to.
    ModStart start(false, false);
    ASSERT_TRUE(start.settle());
    ASSERT_TRUE(start.back->activeSelf());
    // Opened after the load has failed, so the one error counted below comes from GoBack() and not
    // from the download.
    engine::LogCapture log;
    start.loader->GoBack();
    start.world.runFrames(2);
    EXPECT_NE(start.world.findObjectOfType<LoadFiles>(), nullptr);
    EXPECT_TRUE(start.back->activeSelf());
    EXPECT_EQ(start.text->text, "Download failed\n'Mod.json'");
    // The choice is changed only when the switch can happen; here it stays as it was.
    EXPECT_EQ(engine::Settings::global().getString("mod"), "Missing");
    ASSERT_EQ(log.lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.lines(engine::LogLevel::Error)[0].find("'GameStart'"), std::string::npos);
}

TEST_F(ModLoading, OnlyASingleFolderNameBecomesAPathOrAnAddress) {
    struct Case {
        std::string stored;
        std::string shown;  // empty: the mod is played
        Strings requests;
    };
    // A refused name stops before any request, with the name itself in the message. The accepted
    // one keeps its spaces and brackets as a folder on disk but is escaped in the address: a space
    // becomes %20, the brackets %28 and %29. It has to stay last, as the sandbox is not emptied
    // between cases and the others expect a bare mods folder.
    std::vector<Case> cases = {
        {"", "Download failed\n'Mod.json'", {}},  // reads the local "original", but has no address
        {".", "Not a mod name\n'.'", {}},
        {"..", "Not a mod name\n'..'", {}},
        {"a/b", "Not a mod name\n'a/b'", {}},
        {"a\\b", "Not a mod name\n'a\\b'", {}},
        {"Night Shift (v2)", "",
         {"/Night%20Shift%20%28v2%29/Mod.json", "/Night%20Shift%20%28v2%29/Assets/sfx", "/Night%20Shift%20%28v2%29/Assets/gfx"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.stored);
        repository.clearRequests();
        choose(c.stored);
        ModStart start;
        ASSERT_TRUE(start.settle());
        EXPECT_EQ(start.loader->failure(), c.shown);
        EXPECT_EQ(repository.requested(), c.requests);
        if (c.shown.empty()) {
            EXPECT_EQ(start.world.sceneName(), "RoomsLoadMod");
            EXPECT_EQ(start.files->SelectedMod.modName, "Night Shift (v2)");
            EXPECT_EQ(modFiles("Night Shift (v2)"), (Strings{"Mod.json", "gfx", "sfx"}));
        } else {
            EXPECT_EQ(sandbox.tree(), (Strings{"mods"}));  // nothing made anywhere but the mods folder itself
        }
    }
}

TEST_F(ModLoading, ADescriptorOnDiskThatDoesNotReadAsOneIsFetchedAgain) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
    };
    // The resize makes the file 104857600 bytes long by adding zero bytes after the good text, so
    // the start of the file still looks right.
    const Case cases[] = {
        {"garbage", [](const fs::path& f) { ASSERT_TRUE(engine::files::writeFileAtomic(f, "\x01garbage")); }},
        {"100 MB", [](const fs::path& f) { fs::resize_file(f, 100u << 20); }},
        {"nested", [](const fs::path& f) {
             // 600000 opening brackets with none closed: a reader that goes one call deeper for
             // each could run out of stack.
             ASSERT_TRUE(engine::files::writeFileAtomic(f, "{\"x\":" + std::string(600000, '[') + "}"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(sandbox.mods());
        repository.install("NightShift", sandbox.mods());
        const fs::path descriptor = sandbox.mods() / "NightShift" / "Mod.json";
        // Only the descriptor is spoilt and both bundles stay good, so it alone is requested
        // again.
        c.spoil(descriptor);
        repository.clearRequests();
        choose("NightShift");
        engine::LogCapture log;
        ModStart start;
        ASSERT_TRUE(start.settle());
        EXPECT_EQ(start.world.sceneName(), "RoomsLoadMod");
        EXPECT_EQ(repository.requested(), (Strings{"/NightShift/Mod.json"}));
        EXPECT_TRUE(log.contains("'NightShift': its Mod.json on disk is unreadable"));
        auto now = engine::files::readFile(descriptor);
        ASSERT_TRUE(now.bytes);
        EXPECT_TRUE(readModInfo(*now.bytes));
    }
}

TEST_F(ModLoading, AnEmptyChoiceReadsTheInstalledOriginalFolderWithoutTheNetwork) {
    repository.install("NightShift", sandbox.mods());
    // An empty choice reads the folder "original", which has no address to fetch from, so the
    // files must already be there in full.
    std::filesystem::rename(sandbox.mods() / "NightShift", sandbox.mods() / "original");
    choose("");
    ModStart start;
    ASSERT_TRUE(start.settle());
    EXPECT_EQ(start.world.sceneName(), "RoomsLoadMod");
    EXPECT_EQ(start.files->SelectedMod.modName, "original");
    EXPECT_TRUE(repository.requested().empty());
}

TEST_F(ModLoading, StartListsTheModFoldersAndPrefixesTheSoundExtension) {
    engine::Settings::global().remove("mod");
    for (const char* folder : {"one", "Two Words", "three"}) std::filesystem::create_directories(sandbox.mods() / folder);
    ModStart start;
    // Two frames are enough for the start to list the folders, long before the load begins.
    start.world.runFrames(2);
    Strings listed = start.files->gameMods;
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (Strings{"Two Words", "one", "three"}));
    EXPECT_EQ(start.files->selectedMod, "original");
    EXPECT_EQ(start.files->fileExtensionAudio, ".mp3");
    // Nothing is fetched before the two seconds are up.
    start.world.runFor(1.5);
    EXPECT_TRUE(repository.requested().empty());
}

TEST_F(ModLoading, TheBuiltInSetTouchesNoFolderAndNoNetwork) {
    choose("NightShift");
    ModStart start(true);
    start.world.runFor(2.5);
    EXPECT_EQ(start.world.sceneName(), "RoomsLoad");
    // An ordinary start makes the mods folder even when it fetches nothing; this one does not.
    EXPECT_FALSE(std::filesystem::exists(sandbox.mods()));
    EXPECT_TRUE(repository.requested().empty());
    // The dot is added only on a mod start, so the default stays bare.
    EXPECT_EQ(start.files->fileExtensionAudio, "mp3");
}

TEST_F(ModLoading, TheWayBackShowsWhileADownloadRunsAndLeavesNoHalfFile) {
    choose("SlowBundle");
    ModStart start;
    start.world.runFor(2.1);
    // settle() would wait for the download to end, so the world is stepped only until "sfx" is
    // under way.
    ASSERT_TRUE(testing_http::pumpUntil([&] { return start.files->downloading == "sfx"; },
                                        [&] { start.world.step(engine::World::kHeadlessStep); }));
    start.world.runFrames(5);
    EXPECT_TRUE(start.loader->failure().empty());  // still downloading
    EXPECT_TRUE(start.back->activeSelf());
    start.loader->GoBack();
    start.world.runFrames(5);
    EXPECT_EQ(start.world.sceneName(), "GameStart");
    // The descriptor had arrived in full and stays; the bundle cut off midway leaves no file of
    // its own.
    EXPECT_EQ(modFiles("SlowBundle"), (Strings{"Mod.json"}));
}

}  // namespace
