/*
 * Drives the mods window against a real loopback repository: listing mods, falling back to folders
 * on the device, and running a chosen mod up to its download. The ModBrowser fixture supplies the
 * data folder, the server and the setting that leads to it, while ModsWindow builds a small world
 * with the window and a content owner. A typical test puts a list in place, opens the window,
 * steps frames until no request or routine is left, and then compares panels, status line, log and
 * the addresses asked for. The browser advances only while the world is stepped, so checks made
 * right after open() see the loading state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/mods/http_service.hpp"
#include "content/lookup/load_files.hpp"
#include "content/mods/mod_loader.hpp"
#include "content/mods/mod_records.hpp"
#include "content/mods/mod_repository.hpp"
#include "content/mods/server_talk.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"
#include "engine/ui/graphic.hpp"

using namespace content;
using modtest::FixtureRepository;
using modtest::GameSandbox;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// The child names matter: text() and picture() below look up "Header", "Bottom" and "Image" by
// name. The image starts without a sprite, so one found there later was put there by the browser.
engine::TemplatePtr modPanel() {
    return engine::makeTemplate("ModPanel", [](engine::GameObject& root) {
        root.createChild("Header").addComponent<engine::ui::Text>();
        root.createChild("Bottom").addComponent<engine::ui::Text>();
        root.createChild("Image").addComponent<engine::ui::Image>();
    });
}

// The main menu's mods window with its browser, beside a content owner whose
// mod supplies the default picture.
struct ModsWindow {
    // builtInContent marks the content owner as the original set, for which panels get no default
    // picture. withModStart set to false leaves "ModGame" unregistered, so that running a mod has
    // no scene to go to.
    explicit ModsWindow(bool builtInContent = false, bool withModStart = true) {
        if (withModStart)
            world.registerScene("ModGame", [](engine::World& w) {
                // The mod start scene brings its own LoadFiles and ModLoader, so the content owner
                // built below is not needed after the change.
                auto& owner = w.createObject("ContentOwner");
                owner.addComponent<LoadFiles>();
                owner.addComponent<ModLoader>();
            });
        // An empty scene is enough, as the download test waits for its name to become current.
        world.registerScene("RoomsLoadMod", [](engine::World&) {});
        auto& owner = world.createObject("ContentOwner");
        content = &owner.addComponent<LoadFiles>();
        content->original = builtInContent;
        // Tests compare a panel's texture with this very object, so an equal copy would not pass
        // as the default picture.
        defaultPicture = std::make_shared<engine::Texture>();
        defaultPicture->name = "Achv055.jpg";
        defaultPicture->width = defaultPicture->height = 2;
        content->SelectedMod.textures.push_back(defaultPicture);

        window = &world.createObject("ModsWindow");
        // Inactive before ServerTalk is added, so that the browser first starts in open(), when
        // Panel, SpawnPlace and UIText are filled in.
        window->setActive(false);
        talk = &window->addComponent<ServerTalk>();
        talk->Panel = modPanel();
        talk->SpawnPlace = &window->createChild("List");
        auto& statusObject = window->createChild("Status");
        talk->UIText = &statusObject.addComponent<engine::ui::Text>();
        status = &statusObject;
        // A frame has to run first, since cancelInvoke() can cancel only what has already been
        // scheduled.
        world.runFrames(1);
        content->cancelInvoke();  // stays in the menu, whichever content set is active
    }

    // Switching off and on again makes this a fresh activation even if the window is already open;
    // a second call therefore asks the repository again.
    void open() {
        window->setActive(false);
        window->setActive(true);
    }
    // Frames until the browser has had every answer, and one more for the panels that wait a frame.
    bool settle() {
        // Each round steps the world once, because answers are handled and routines continue
        // during a frame. The result tells whether the wait ended with its requests done.
        bool ok = testing_http::pumpUntil([&] { return requestsDone(); }, [&] { world.step(engine::World::kHeadlessStep); });
        world.runFrames(2);
        return ok;
    }
    // An idle client is not enough: between the answer to one request and the start of the next
    // nothing is pending, though a routine is still at work. A missing service counts as not done,
    // so the wait cannot end before the browser has begun.
    bool requestsDone() const {
        auto* service = world.system<HttpService>();
        return service && service->client.pending() == 0 && !talk->isRoutineRunning("GetModDatabase") &&
               !talk->isRoutineRunning("AddModData") && !talk->isRoutineRunning("addMod");
    }

    std::vector<engine::GameObject*> panels() const {
        std::vector<engine::GameObject*> out;
        // A destroyed object stays a child until the destruction is carried out, so panels of an
        // earlier opening must be passed over here.
        for (engine::Transform* child : talk->SpawnPlace->transform().children())
            if (!child->gameObject().destroyPending()) out.push_back(&child->gameObject());
        return out;
    }
    Strings panelNames() const {
        Strings names;
        for (auto* p : panels()) names.push_back(p->name());
        // Makes comparisons independent of the order in which panels were made. The order is by
        // bytes, so "Night Shift (v2)" comes before "NightShift": a space sorts before "S".
        std::sort(names.begin(), names.end());
        return names;
    }
    // Gives the first match when a name occurs twice, and null when there is none; callers that
    // dereference the result rely on the panel being there.
    engine::GameObject* panel(const std::string& name) const {
        for (auto* p : panels())
            if (p->name() == name) return p;
        return nullptr;
    }
    // The child and its Text must exist, as neither lookup is checked.
    static std::string text(engine::GameObject& panel, const char* child) {
        return panel.transform().find(child)->gameObject().getComponent<engine::ui::Text>()->text;
    }
    static engine::SpritePtr picture(engine::GameObject& panel) {
        return panel.transform().find("Image")->gameObject().getComponent<engine::ui::Image>()->sprite;
    }

    engine::World world;
    // This and the object pointers below are owned by world and dangle once a scene change
    // destroys their objects. A test that looks at one afterwards holds an engine::Handle instead.
    LoadFiles* content = nullptr;
    engine::TexturePtr defaultPicture;
    engine::GameObject* window = nullptr;
    engine::GameObject* status = nullptr;
    ServerTalk* talk = nullptr;
};

// Matches a whole log entry, line breaks inside it included, whereas log.contains() is used below
// for a part of one.
bool logged(const engine::LogCapture& log, const std::string& line) {
    auto lines = log.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ModBrowser : public ::testing::Test {
protected:
    // Runs after the members are constructed, so the address lands in the sandbox's settings store
    // and not in the one that was global before.
    void SetUp() override { engine::Settings::global().setString(kRepositorySettingKey, repository.base()); }
    // Replaces the fixture's list in the served copy. The server reads the file when asked, so a
    // new list takes effect at the next opening without a restart.
    void serveList(const std::string& json) {
        ASSERT_TRUE(engine::files::writeFileAtomic(repository.served() / "Database.json", json));
    }
    void addLocalMod(const std::string& folder, const std::string& json) {
        ASSERT_TRUE(engine::files::writeFileAtomic(sandbox.mods() / folder / "Mod.json", json));
    }

    // Declared before the repository and so destroyed after it: the server has stopped by the time
    // the data folder and settings are put back.
    GameSandbox sandbox;
    FixtureRepository repository;
    engine::QuietStderr quiet;
};

TEST_F(ModBrowser, ListsEveryModWithADescriptionAndPassesOverTheRest) {
    engine::LogCapture log;
    ModsWindow w;
    w.open();
    // Checked before a single frame has run: the message must be there from the moment the window
    // opens.
    EXPECT_EQ(w.talk->UIText->text, "Loading Mod List.\n Please Wait");
    ASSERT_TRUE(w.settle());

    // A failed description, or one that is no record, makes no panel; so do names that are no folder name.
    EXPECT_EQ(w.panelNames(), (Strings{"BadPicture", "Night Shift (v2)", "NightShift", "NotAPicture", "Slow"}));
    // The kept records match the panels one to one; an entry that failed leaves nothing behind in
    // Mods.
    EXPECT_EQ(w.talk->Mods.size(), 5u);
    EXPECT_FALSE(w.status->activeSelf());

    engine::GameObject& night = *w.panel("NightShift");
    EXPECT_EQ(ModsWindow::text(night, "Header"), "Night Shift");
    EXPECT_EQ(ModsWindow::text(night, "Bottom"), "Version: 3\n Size: 12.5");
    // The repository generates cover.png at 8 by 4 pixels and the default picture is 2 by 2, so
    // the size shows that the downloaded image arrived.
    auto cover = ModsWindow::picture(night);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->texture->width, 8);
    EXPECT_EQ(cover->texture->height, 4);
    EXPECT_EQ(cover->width, 8.0f);
    EXPECT_EQ(cover->pivot.x, 0.5f);
    EXPECT_EQ(cover->pivot.y, 0.5f);
    EXPECT_EQ(cover->pixelsPerUnit, 100.0f);
    // This description is held back for 300 ms, so a late answer must still get its panel.
    EXPECT_EQ(ModsWindow::text(*w.panel("Slow"), "Bottom"), "Version: 7\n Size: 0.5");
    EXPECT_EQ(ModsWindow::text(*w.panel("Night Shift (v2)"), "Header"), "Night Shift Two");
    // No picture name, a missing picture and one that is no picture all show the default.
    for (const char* name : {"Night Shift (v2)", "BadPicture", "NotAPicture"}) {
        auto shown = ModsWindow::picture(*w.panel(name));
        ASSERT_TRUE(shown) << name;
        EXPECT_EQ(shown->texture, w.defaultPicture) << name;
    }

    // One list, eight descriptions and three pictures. Names that are no folder name cause no
    // request, nor does the missing picture name of "Night Shift (v2)".
    Strings asked = repository.requested();
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (Strings{"/BadPicture/Mod.json", "/BadPicture/missing.png", "/Broken/Mod.json", "/Database.json",
                              "/Garbled/Mod.json", "/Missing/Mod.json", "/Night%20Shift%20%28v2%29/Mod.json",
                              "/NightShift/Mod.json", "/NightShift/cover.png", "/NotAPicture/Mod.json",
                              "/NotAPicture/cover.png", "/Slow/Mod.json"}));

    EXPECT_TRUE(logged(log, repository.base() + "Night%20Shift%20%28v2%29/Mod.json"));
    EXPECT_TRUE(logged(log, "ERROR WHEN GETTING MOD: \nHTTP/1.1 500 Internal Server Error"));
    EXPECT_TRUE(logged(log, "ERROR WHEN GETTING MOD: \nHTTP/1.1 404 Not Found"));
    EXPECT_TRUE(logged(log, "Adding MDOSSSS"));
    EXPECT_TRUE(logged(log, "3 /  12.5 /  Night Shift"));
    EXPECT_TRUE(logged(log, "Night Shift Two does not contain valid image, default will be used."));
    EXPECT_TRUE(logged(log, "ERROR WHEN GETTING IMAGE: \nHTTP/1.1 404 Not Found"));
    EXPECT_TRUE(logged(log, "TRACE: =" + repository.base() + "BadPicture/missing.png"));
    EXPECT_TRUE(log.contains("ERROR WHEN GETTING IMAGE: \n"));
    // Twelve entries, five records: the count never meets the list.
    EXPECT_FALSE(log.contains("ALL MODS LOADED"));
    // rfind with position 0 tests for a prefix: an error entry of another kind fails the test,
    // even when the panels are right.
    for (auto& line : log.lines(engine::LogLevel::Error)) EXPECT_EQ(line.rfind("ERROR WHEN GETTING", 0), 0u) << line;
}

TEST_F(ModBrowser, WithoutTheListTheLocalFoldersAreShownWithTheDefaultPicture) {
    fs::remove(repository.served() / "Database.json");
    // Names a picture on purpose: offline it must be neither fetched nor shown, which the default
    // picture and the request list below confirm.
    addLocalMod("Local One", R"({"version":1,"displayName":"Local One","size":3,"imageFile":"cover.png"})");
    addLocalMod("LocalTwo", R"({"version":2,"displayName":"Local Two","size":2.5})");
    // A folder without Mod.json must be passed over without a panel.
    fs::create_directories(sandbox.mods() / "NoDescription");
    engine::LogCapture log;
    ModsWindow w;
    w.open();
    ASSERT_TRUE(w.settle());
    EXPECT_TRUE(w.talk->offline);
    EXPECT_EQ(w.panelNames(), (Strings{"Local One", "LocalTwo"}));
    for (auto* p : w.panels()) EXPECT_EQ(ModsWindow::picture(*p)->texture, w.defaultPicture) << p->name();
    EXPECT_EQ(ModsWindow::text(*w.panel("LocalTwo"), "Bottom"), "Version: 2\n Size: 2.5");
    EXPECT_EQ(repository.requested(), (Strings{"/Database.json"}));  // no picture is fetched offline
    EXPECT_FALSE(w.status->activeSelf());
    EXPECT_TRUE(logged(log, "ERROR WHEN GETTING MOD DATABASE: \nHTTP/1.1 404 Not Found"));
    EXPECT_TRUE(logged(log, "SHOW OFFILINE MODS"));
    EXPECT_TRUE(logged(log, "Local One does not contain valid image, default will be used."));
    EXPECT_TRUE(logged(log, (sandbox.mods() / "LocalTwo" / "Mod.json").string()));

    // The next opening asks the repository again and replaces the panels.
    serveList(R"({"modFolders":["NightShift"]})");
    w.open();
    // No frame has run since the window was reopened, so the message and the visible status come
    // from the opening itself and not from an answer.
    EXPECT_EQ(w.talk->UIText->text, "Loading Mod List.\n Please Wait");
    EXPECT_TRUE(w.status->activeSelf());
    ASSERT_TRUE(w.settle());
    EXPECT_FALSE(w.talk->offline);
    EXPECT_EQ(w.panelNames(), (Strings{"NightShift"}));
    // One and not three: the two local records are dropped along with their panels.
    EXPECT_EQ(w.talk->Mods.size(), 1u);
    // One entry gave one record, so here the count does meet the list.
    EXPECT_TRUE(log.contains("ALL MODS LOADED"));
}

TEST_F(ModBrowser, WhatTheStatusLineKeepsWhenNothingIsListed) {
    struct Case {
        std::string list;  // empty: no list served
        std::string status;
    };
    // The first two rows are usable lists without a usable name: no panel is made, nothing hides
    // the status, and the loading text stays. The next two differ, an object without the list and
    // no JSON at all, yet give the same message.
    std::vector<Case> cases = {
        {R"({"modFolders":[]})", "Loading Mod List.\n Please Wait"},
        {R"({"modFolders":["../escape","a/b","a\\b",".",""]})", "Loading Mod List.\n Please Wait"},
        {R"({"mods":["NightShift"]})", "Error when getting mod database: \nDatabase.json holds no mod list"},
        {"<html>Not here</html>", "Error when getting mod database: \nDatabase.json holds no mod list"},
        {"", "Error when getting mod database: \nHTTP/1.1 404 Not Found"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.list);
        if (c.list.empty())
            fs::remove(repository.served() / "Database.json");
        else
            serveList(c.list);
        // The repository outlives the rows, and the request check below expects this row's request
        // alone.
        repository.clearRequests();
        // Falling back to local mods finds nothing here, so the error is not hidden behind panels.
        // A new window for each row also keeps the status of the previous one out.
        ModsWindow w;  // no mods folder on the device
        w.open();
        ASSERT_TRUE(w.settle());
        EXPECT_TRUE(w.panels().empty());
        EXPECT_TRUE(w.status->activeSelf());
        EXPECT_EQ(w.talk->UIText->text, c.status);
        EXPECT_EQ(repository.requested(), (Strings{"/Database.json"}));
    }
}

TEST_F(ModBrowser, ANameListedTwiceGivesTwoPanelsAndTheBuiltInSetNoDefaultPicture) {
    serveList(R"j({"modFolders":["Night Shift (v2)","Night Shift (v2)"]})j");
    engine::LogCapture log;
    // True selects the built-in set. The default texture is still in the content owner's list, so
    // the missing picture follows from that flag and not from a lack of one.
    ModsWindow w(true);
    w.open();
    ASSERT_TRUE(w.settle());
    EXPECT_EQ(w.panelNames(), (Strings{"Night Shift (v2)", "Night Shift (v2)"}));
    for (auto* p : w.panels()) EXPECT_FALSE(ModsWindow::picture(*p));
    EXPECT_TRUE(log.contains("ALL MODS LOADED"));
}

// The oversized description is otherwise valid, and its refusal must not keep the next mod in the
// list from being shown.
TEST_F(ModBrowser, ADescriptionPastItsSizeIsRefusedUnread) {
    serveList(R"({"modFolders":["Huge","NightShift"]})");
    engine::LogCapture log;
    ModsWindow w;
    w.open();
    ASSERT_TRUE(w.settle());
    EXPECT_EQ(w.panelNames(), (Strings{"NightShift"}));
    EXPECT_TRUE(log.contains("ERROR WHEN GETTING MOD: \nMaximum file size exceeded"));
}

// Stands in for the parts of the game that RunMod asks about through ModRunPort. Handles turn
// empty when their object is destroyed, so replacedObjects() leaves out what is already gone, and
// mainMenu() gives null when no menu was set.
struct FakeLaterSubsystems : ModRunPort {
    std::vector<engine::Handle<engine::GameObject>> kept;
    engine::Handle<engine::GameObject> menu;
    std::vector<engine::GameObject*> replacedObjects(engine::World&) const override {
        std::vector<engine::GameObject*> out;
        for (auto& k : kept)
            if (k) out.push_back(k.get());
        return out;
    }
    engine::GameObject* mainMenu(engine::World&) const override { return menu.get(); }
};

TEST_F(ModBrowser, RunningAModChoosesItAndRestartsOnIt) {
    serveList(R"({"modFolders":["NightShift"]})");
    ModsWindow w;
    w.open();
    ASSERT_TRUE(w.settle());
    auto port = std::make_shared<FakeLaterSubsystems>();
    engine::Handle<engine::GameObject> roomLoader = &w.world.createObject("RoomLoader");
    engine::Handle<engine::GameObject> services = &w.world.createObject("GameServices");
    // Objects kept on load survive a scene change by themselves. Finding them gone further down
    // therefore shows that running the mod removed what the port reported.
    w.world.keepOnLoad(*roomLoader);
    w.world.keepOnLoad(*services);
    port->kept = {roomLoader, services};
    port->menu = &w.world.createObject("MainMenu");
    w.world.provide<ModRunPort>(port);
    // Held as a handle, since the plain pointer in the window could not tell that its object was
    // destroyed.
    engine::Handle<LoadFiles> oldContent = w.content;

    // The panel's name is the choice, character for character.
    w.panels().front()->setName("Night Shift (v2)");
    w.talk->RunMod(*w.panels().front());
    EXPECT_EQ(engine::Settings::global().getString("mod"), "Night Shift (v2)");
    // The change is only requested at this point and takes place in the next step, so the old
    // scene is still current here.
    EXPECT_EQ(w.world.pendingScene(), "ModGame");
    w.world.step(engine::World::kHeadlessStep);
    EXPECT_EQ(w.world.sceneName(), "ModGame");
    EXPECT_FALSE(roomLoader);
    EXPECT_FALSE(services);
    EXPECT_FALSE(oldContent);
    // Exactly one: a second LoadFiles would mean that the old content had come across into the new
    // scene.
    EXPECT_EQ(w.world.findObjectsOfType<LoadFiles>().size(), 1u);  // the new scene's own
}

TEST_F(ModBrowser, WithoutTheModStartSceneRunningAModLeavesTheMenuAndItsContent) {
    serveList(R"({"modFolders":["NightShift"]})");
    // The second false leaves the mod start scene unregistered.
    ModsWindow w(false, false);
    w.open();
    ASSERT_TRUE(w.settle());
    auto port = std::make_shared<FakeLaterSubsystems>();
    port->menu = &w.world.createObject("MainMenu");
    w.world.provide<ModRunPort>(port);
    engine::Handle<LoadFiles> oldContent = w.content;
    // The fallback "original" gives a value to compare even when no mod was ever chosen; a refused
    // run must leave the stored choice alone.
    const std::string before = engine::Settings::global().getString("mod", "original");
    engine::LogCapture log;
    w.talk->RunMod(*w.panels().front());
    // Destruction and scene changes wait for a frame, so checking at once could miss them.
    w.world.runFrames(2);
    EXPECT_TRUE(oldContent);
    EXPECT_TRUE(port->menu);
    EXPECT_EQ(engine::Settings::global().getString("mod", "original"), before);
    // A single error is expected, and it has to name the scene that could not be started.
    ASSERT_EQ(log.lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.lines(engine::LogLevel::Error)[0].find("'ModGame'"), std::string::npos);
}

TEST_F(ModBrowser, AListedModIsDownloadedInstalledAndPlayed) {
    serveList(R"j({"modFolders":["NightShift","Night Shift (v2)"]})j");
    ModsWindow w;
    w.open();
    ASSERT_TRUE(w.settle());
    ASSERT_TRUE(w.panel("Night Shift (v2)"));
    // Drops the requests made for the listing, so that the check below sees those of the download
    // alone.
    repository.clearRequests();
    w.talk->RunMod(*w.panel("Night Shift (v2)"));
    // Covers the whole chain: the "ModGame" scene starts, its ModLoader fetches the files, and the
    // change to "RoomsLoadMod" marks the end.
    ASSERT_TRUE(testing_http::pumpUntil([&] { return w.world.sceneName() == "RoomsLoadMod"; },
                                        [&] { w.world.step(engine::World::kHeadlessStep); }));
    // Not sorted, unlike the listing test: the order is part of the check, with the description
    // first, then sfx, then gfx.
    EXPECT_EQ(repository.requested(), (Strings{"/Night%20Shift%20%28v2%29/Mod.json", "/Night%20Shift%20%28v2%29/Assets/sfx",
                                               "/Night%20Shift%20%28v2%29/Assets/gfx"}));
    // Looked up anew because w.content belonged to the menu's scene. "RoomsLoadMod" creates
    // nothing, so the object found here was carried over from "ModGame".
    LoadFiles* playing = w.world.findObjectOfType<LoadFiles>();
    ASSERT_TRUE(playing);
    EXPECT_FALSE(playing->original);
    EXPECT_EQ(playing->SelectedMod.modName, "Night Shift (v2)");
    // This picture lies inside the generated gfx bundle, so finding it shows that the bundle was
    // opened and loaded, not merely saved.
    EXPECT_TRUE(playing->GetTex("sprinticon.png"));
    // The bundles are stored beside Mod.json, without the "Assets" folder they have in the
    // repository, and the mod's folder keeps its unencoded name.
    for (const char* file : {"Mod.json", "sfx", "gfx"})
        EXPECT_TRUE(engine::files::fileExists(sandbox.mods() / "Night Shift (v2)" / file)) << file;
}

}  // namespace
