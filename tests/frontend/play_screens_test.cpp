// The console, the pause menu, the death screen and the wake-up in the game a
// player starts, driven through the keys, the touch controls and the buttons
// a player uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/animation.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "app/setup/open_lists.hpp"
#include "facility_run.hpp"
#include "frontend/console/console_commands.hpp"
#include "frontend/console/console_state.hpp"
#include "frontend/console/console_view.hpp"
#include "frontend/console/console_words.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "frontend/play/die_screen.hpp"
#include "frontend/play/gm.hpp"
#include "frontend/play/pause_menu.hpp"
#include "items/items_status.hpp"
#include "frontend/play/wake_up.hpp"
#include "player/health.hpp"
#include "mapgen/cellgrid/map_generator.hpp"
#include "creatures/zev173_spawner.hpp"
#include "save/game/save_load.hpp"
#include "world/room_templates.hpp"

namespace {

using engine::KeyCode;
using frontendtest::FacilityRun;

// Takes a game from start-up into play and lets a test act in it as a player would. The
// constructor leaves the player in the facility, after which a test drives the game through press,
// type and click, and reads the result through menu, timeScale and consoleText. The first and last
// tests do without it: one needs no scenes, the other must change things before play begins.
struct Played {
    FacilityRun game;
    // Points into the world that game holds, so it is usable only as long as game lives.
    engine::ui::UiSystem* ui = nullptr;

    // The default seed shows up again in the death screen test, which expects "Map seed: 42" in
    // the text there.
    explicit Played(const char* seed = "42") {
        // The UI system joins the world before startUp, so it is already there when the scenes
        // come in.
        ui = &game.world.addSystem<engine::ui::UiSystem>(game.world);
        game.startUp();
        // A constructor cannot use the fatal ASSERT macros, so a new game that fails to start just
        // leaves play unbegun, and the test has to notice through its own checks.
        if (!game.startNewGame("screens", seed)) return;
        // The tap ends the loading screen's wait, so it has to come after that wait has been
        // reached.
        game.waitForTap();
        game.tap();
    }
    // Counts frames, not seconds, so it still makes progress while the menu holds the time scale
    // at 0 and the game clock stands still.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) game.world.step(engine::World::kHeadlessStep);
    }
    // Costs two frames: one with the key down and one with it up again. The second lets the next
    // press of the same key count as a new one, as when F3 first opens and then shuts the console.
    void press(KeyCode key) {
        game.input->pressKey(key);
        // Without a frame between the two calls the key would go down and up with no step to see
        // it.
        step();
        game.input->releaseKey(key);
        step();
    }
    // No step follows the submit, so a test that reads the result at once relies on the command
    // running within the call. The console has to be open first to receive the text.
    void type(const std::string& line) {
        ui->typeText(line);
        ui->submit();
    }
    // A click at the middle of a button, as a player gives it.
    void click(const char* objectName) { ASSERT_TRUE(frontendtest::clickButton(game.world, *ui, objectName)) << objectName; }
    // Steps until a load has handed the level back to the player; false when it never did.
    bool loadedToPlay() {
        // The bound turns a load that never ends into a false result instead of a test that hangs.
        for (int i = 0; i < 1500; ++i) {
            step();
            // The screen is asked for anew in each step and may be null, which counts as not
            // finished yet.
            const frontend::ZEVLoading* screen = game.screen();
            // A load that reports failure ends the wait at once, without using up the remaining
            // steps.
            if (screen && screen->failed()) return false;
            auto* save = game.world.findObjectOfType<save::SaveLoad>(true);
            // Just after the click, the screen may still be hidden and the rebuild not yet
            // running, which looks the same as a finished load. Success is therefore not accepted
            // before the twelfth step (i = 11), and then only with the screen hidden and the
            // routine over.
            if (i > 10 && screen && !screen->gameObject().activeInHierarchy() && save && !save->isRoutineRunning("RebuildLevel"))
                return true;
        }
        return false;
    }
    // The menu is switched off during play, so the search has to include inactive objects, which
    // is what the true argument asks for. The result is dereferenced unchecked, so the scene must
    // contain a menu.
    frontend::PauseMenu& menu() const { return *game.world.findObjectOfType<frontend::PauseMenu>(true); }
    float timeScale() const { return game.world.time().timeScale; }
    std::string consoleText() const {
        return game.world.findObjectOfType<frontend::ConsoleView>(true)->logTextArea->text;
    }
};

TEST(PlayScreens, TheGameRegistersThe27ConsoleWordsInTheOrderItsHelpListsThem) {
    engine::World world;
    // No scene is loaded here: the words come from filling the open lists alone.
    app::fillOpenLists(world);
    std::vector<std::string> names;
    for (const auto& c : *world.find<frontend::ConsoleCommands>()) names.push_back(c.name);
    // Comparing whole vectors checks names, count and order together, so a word that is added,
    // dropped or moved fails here until this list follows.
    EXPECT_EQ(names, (std::vector<std::string>{"teleport", "106speed", "106state", "enable106", "disable106", "173speed",
                                              "173state", "enable173", "disable173", "godmode", "infinitestamina",
                                              "stopsound", "heal", "kill", "infect", "injure", "spawnitem", "itemlist",
                                              "spawn", "npclist", "unlockachievements", "help", "remdoors", "remitems",
                                              "remnpc", "remth", "remrooms"}));
    const auto* commands = world.find<frontend::ConsoleCommands>();
    EXPECT_EQ(commands->find("teleport")->helpText, "Teleport Player to specific room.");
    EXPECT_EQ(commands->find("106speed")->helpText, "Sets ZEV-106's movement speed. Default is 1.");
    EXPECT_EQ(commands->find("help")->helpText, "Print this help.");
    EXPECT_EQ(commands->find("remrooms")->helpText, "");
}

TEST(PlayScreens, F3OpensTheConsoleOverTheFrozenGameAndTeleportMovesThePlayer) {
    Played p;
    // The constructor cannot report failure, so a hidden loading screen is the sign that play was
    // really reached.
    ASSERT_FALSE(p.game.screen()->gameObject().activeSelf());
    auto* state = p.game.world.findObjectOfType<frontend::ConsoleState>();
    ASSERT_NE(state, nullptr);
    // Checked before any command, so that the true value further down can only come from the
    // commands typed here.
    EXPECT_FALSE(state->console_used);
    // A room that stands once in this facility, away from the player.
    const engine::Vec3 start = p.game.player()->transform().position();
    const engine::GameObject* target = nullptr;
    // There is no break, so the last fitting room wins. Its tag must occur once, because teleport
    // is given the tag and a second room with it could be the one reached. The distance above 60
    // keeps a player who never moved from passing the arrival checks.
    for (const auto& room : p.game.world.findObjectOfType<mapgen::MapGenerator>()->spawnedRooms)
        if (room && p.game.world.findGameObjectsWithTag(room->tag()).size() == 1 &&
            engine::distance(room->transform().position(), start) > 60)
            target = &room->gameObject();
    // Whether such a room exists depends on the layout that the seed yields.
    ASSERT_NE(target, nullptr);

    p.press(KeyCode::F3);
    EXPECT_TRUE(p.menu().consoleShown());
    // The console freezes the game, so the position read after teleport is where the command put
    // the player, before any fall.
    EXPECT_EQ(p.timeScale(), 0);
    p.type("help");
    p.type("teleport " + target->tag());
    EXPECT_TRUE(state->console_used);
    // The console repeats each entered line after "$ ", so finding it shows that the line arrived.
    // The next check then rules out the error reply.
    EXPECT_NE(p.consoleText().find("$ teleport " + target->tag()), std::string::npos);
    EXPECT_EQ(p.consoleText().find("Room not found."), std::string::npos) << p.consoleText();
    const engine::Vec3 moved = p.game.player()->transform().position();
    // The player is set down 1.5 above the room's origin: a room at (10, 0, 20) gives (10, 1.5,
    // 20), give or take 0.01.
    EXPECT_LT(engine::distance(moved, target->transform().position() + engine::Vec3{0, 1.5f, 0}), 0.01f);

    p.press(KeyCode::F3);
    EXPECT_FALSE(p.menu().gameObject().activeSelf());
    EXPECT_EQ(p.timeScale(), 1);
    // The player lands on the room's floor and stays in it.
    p.game.world.runFor(1.0);
    // The limit is far wider than 0.01 because the player has dropped to the floor by now and no
    // longer hangs at the exact arrival point.
    EXPECT_LT(engine::distance(p.game.player()->transform().position(), target->transform().position()), 5.0f);
}

TEST(PlayScreens, EscapePausesAndTheResumeButtonResumes) {
    const auto data = std::filesystem::temp_directory_path() / "facility-play-screens-pause";
    // A file left by an earlier run would make the later check for the save pass by itself, so the
    // folder starts out gone.
    std::filesystem::remove_all(data);
    // The data folder is one setting for the whole process, so the old path is kept and put back
    // for the tests that follow.
    const auto previous = engine::DataFolder::path();
    engine::DataFolder::set(data);
    Played p;
    p.press(KeyCode::Escape);
    ASSERT_TRUE(p.menu().gameObject().activeSelf());
    EXPECT_EQ(p.timeScale(), 0);
    // Comparing the clock for exact equality is right here: with a time scale of 0, ten steps add
    // nothing at all, not even a rounding error.
    const double frozen = p.game.world.time().time;
    p.step(10);
    EXPECT_EQ(p.game.world.time().time, frozen);
    // A save from the menu: Safe, the menu's first choice, allows one.
    p.click("SaveButton");
    EXPECT_EQ(p.menu().save->text, "Saved");
    EXPECT_TRUE(std::filesystem::exists(data / "saves" / (p.game.world.findObjectOfType<save::SaveLoad>()->saveName + ".sav")));
    p.click("ResumeButton");
    EXPECT_FALSE(p.menu().gameObject().activeSelf());
    EXPECT_EQ(p.timeScale(), 1);
    // The same ten steps that left the clock alone during the pause must now move it.
    p.step(10);
    EXPECT_GT(p.game.world.time().time, frozen);
    engine::DataFolder::set(previous);
    std::filesystem::remove_all(data);
}

TEST(PlayScreens, TheSaveButtonAtAMonitorSavesOnEuclidAndSaysWhyNotOnSafe) {
    const auto data = std::filesystem::temp_directory_path() / "facility-play-screens-monitor";
    std::filesystem::remove_all(data);
    const auto previous = engine::DataFolder::path();
    engine::DataFolder::set(data);
    {
        // The inner block destroys the game before the data folder is put back and deleted, so no
        // running game is left using it.
        Played p;
        auto* status = p.game.world.findObjectOfType<items::ItemsStatus>(true);
        auto* gm = p.game.world.findObjectOfType<frontend::GM>();
        // The order matters: saveButton is read only once status is known not to be null.
        ASSERT_TRUE(status && gm && status->saveButton);
        const auto saved = data / "saves" / (p.game.world.findObjectOfType<save::SaveLoad>()->saveName + ".sav");
        // Looks the text up on each call, since a click changes it.
        auto label = [&] { return status->saveButton->getComponentInChildren<engine::ui::Text>(true)->text; };

        // The two flags are switched as a pair, so that one difficulty at a time is set.
        gm->easy = false;
        gm->normal = true;  // Euclid: the monitors offer the save
        status->ShowScreen("372");
        p.step();
        ASSERT_TRUE(status->saveButton->activeInHierarchy());
        p.click("SaveButton");
        EXPECT_EQ(label(), "Saved");
        EXPECT_TRUE(std::filesystem::exists(saved));

        // With the first save deleted, a file found after the second click could only come from
        // that click.
        std::filesystem::remove(saved);
        gm->normal = false;
        gm->easy = true;  // offered before the difficulty changed: the button now says no
        p.click("SaveButton");
        EXPECT_EQ(label(), "You cant save");
        EXPECT_FALSE(std::filesystem::exists(saved));
    }
    engine::DataFolder::set(previous);
    std::filesystem::remove_all(data);
}

TEST(PlayScreens, KilledFromTheConsoleThePlayerSeesTheDeathScreenWithALoadButtonForItsSave) {
    const auto data = std::filesystem::temp_directory_path() / "facility-play-screens-death";
    std::filesystem::remove_all(data);
    // An ofstream creates a file but no folders, so the saves folder has to exist before the line
    // that writes into it.
    std::filesystem::create_directories(data / "saves");
    const auto previous = engine::DataFolder::path();
    engine::DataFolder::set(data);
    // The file exists but holds no readable save. Loading it must fail as broken, and that shows
    // which file the button asked for.
    std::ofstream(data / "saves" / "screens.sav") << "x";
    {
        Played p;
        auto& save = *p.game.world.findObjectOfType<save::SaveLoad>();
        // Has to match the file written above, and appears again in the death screen's text.
        save.saveName = "screens";
        p.press(KeyCode::F3);
        // Switched on first to show that the kill command works in spite of it.
        p.type("godmode on");
        p.type("kill");
        // The console has to shut again, because the clock stands still under it and the wait for
        // the death screen would never pass.
        p.press(KeyCode::F3);
        auto& die = *p.game.world.findObjectOfType<frontend::DieScreen>();
        // The health shows the screen 4 s after the death.
        p.game.world.runFor(3.8);
        // The two waits bracket the 4 s: at 3.8 s the screen must still be hidden, and at 3.8 +
        // 0.4 = 4.2 s it must be there.
        EXPECT_FALSE(die.DS->activeSelf());
        p.game.world.runFor(0.4);
        ASSERT_TRUE(die.DS->activeSelf());
        EXPECT_EQ(p.timeScale(), 0);
        EXPECT_EQ(die.DS->transform().find("DeathMSG")->gameObject().getComponent<engine::ui::Text>()->text,
                  frontend::console::kKillText);
        EXPECT_EQ(die.DS->transform().find("SaveText")->gameObject().getComponent<engine::ui::Text>()->text,
                  "Difficulty: Safe     Save: screens     Map seed: 42");
        // The pause menu stays shut over it.
        p.press(KeyCode::Escape);
        EXPECT_FALSE(p.menu().gameObject().activeSelf());

        p.click("LoadGame");
        EXPECT_EQ(save.failure(), save::SaveLoad::kBroken) << "the game's save was asked for";
        // Even a load that fails takes the death screen away and lets time run again.
        EXPECT_FALSE(die.DS->activeSelf());
        EXPECT_EQ(p.timeScale(), 1);
    }
    engine::DataFolder::set(previous);
    std::filesystem::remove_all(data);
}

// A save made in the start room, loaded from the pause menu and again from the
// death screen: no load lets the statue in while the player stands and watches.
TEST(PlayScreens, ASaveInTheStartRoomLoadsFromThePauseMenuAndTheDeathScreenWithThePlayerAlive) {
    const auto data = std::filesystem::temp_directory_path() / "facility-play-screens-start-save";
    std::filesystem::remove_all(data);
    const auto previous = engine::DataFolder::path();
    engine::DataFolder::set(data);
    {
        Played p;
        p.game.world.runFor(2);
        p.press(KeyCode::Escape);
        p.click("SaveButton");
        ASSERT_EQ(p.menu().save->text, "Saved");
        p.click("LoadButton");
        // Standing still means something only once the level is back in the player's hands.
        ASSERT_TRUE(p.loadedToPlay());
        FacilityRun::StandingStill still = p.game.standStill(30);
        EXPECT_FALSE(still.died) << "loaded from the pause menu: " << still.deathMSG;
        EXPECT_LT(still.slideWhileWatched, 1e-4f);
        // If the statue were never in view, its slide while watched would be 0 and prove nothing.
        // This count makes sure there was plenty of watching.
        EXPECT_GT(still.watchedFrames, 1000);

        // A player who blinks on and on lets the statue in; the death screen loads the save.
        auto* health = p.game.world.findObjectOfType<player::Health>();
        // Each round takes 2 + 20 = 22 frames, so the loop ends after at most 660, or sooner when
        // the player dies.
        for (int blinks = 0; blinks < 30 && !health->dead(); ++blinks) {
            p.press(KeyCode::Space);
            p.step(20);
        }
        // The death also shows that the statue was not simply frozen by the load, which would have
        // made the standing test above pass for the wrong reason.
        ASSERT_TRUE(health->dead()) << "the loaded statue moves again";
        // Just over the 4 s between a death and its screen.
        p.game.world.runFor(4.2);
        auto& die = *p.game.world.findObjectOfType<frontend::DieScreen>();
        ASSERT_TRUE(die.DS->activeSelf());
        p.click("LoadGame");
        ASSERT_TRUE(p.loadedToPlay());
        // Repeats the check from the pause menu load, now for a load that starts with a dead
        // player.
        still = p.game.standStill(30);
        EXPECT_FALSE(still.died) << "loaded from the death screen: " << still.deathMSG;
        EXPECT_LT(still.slideWhileWatched, 1e-4f);
        EXPECT_GT(still.watchedFrames, 1000);
    }
    engine::DataFolder::set(previous);
    std::filesystem::remove_all(data);
}

TEST(PlayScreens, ANewGameWithTheIntroWakesThePlayerUp) {
    // Played would already have tapped its way into play, but the intro choice and the marker have
    // to be set before that tap.
    FacilityRun game;
    game.startUp();
    ASSERT_TRUE(game.startNewGame("intro", "42"));
    // The menu's intro choice and the opening's own marker come with later work; set both here.
    game.world.findObjectOfType<frontend::MainMenuPreferences>(true)->intro = true;
    auto* spawner = game.world.findObjectOfType<creatures::ZEV173Spawner>(true);
    ASSERT_NE(spawner, nullptr);
    // The marker is found by its tag among the rooms, so they must be spawned first. The bound of
    // 200 steps keeps a failed generation from looping for good.
    for (int i = 0; i < 200 && !game.screen()->RoomsSpawned; ++i) game.world.step(engine::World::kHeadlessStep);
    spawner->introSpawnPoint = game.world.findWithTag("playerspawn");
    game.waitForTap();
    // Makes sure the loading screen really waits, since the tap is what begins the wake-up.
    ASSERT_TRUE(game.screen()->WaitForPlayer);
    game.tap();

    auto* wake = game.world.findObjectOfType<frontend::WakeUp>();
    ASSERT_NE(wake, nullptr);
    ASSERT_TRUE(wake->WakeUpAnim);
    EXPECT_TRUE(wake->WakeUpAnim->isPlaying("WakeUp"));
    EXPECT_EQ(wake->WakeUpAnim->gameObject().name(), "CameraBody");
    EXPECT_EQ(game.player()->getComponentInChildren<engine::Camera>()->farClipPlane, 120.0f);
    auto* hub = game.world.findObjectOfType<world::RoomTemplates>();
    EXPECT_EQ(hub->roomName, "start");
    // The hub's input object stays off while the animation plays and is back on once the 6.3 s
    // below have passed.
    EXPECT_FALSE(hub->input->activeSelf());

    game.world.runFor(6.3);
    EXPECT_TRUE(hub->input->activeSelf());
    EXPECT_EQ(hub->showText->text, "Pick up the paper on the desk.");
    // The camera body is back at its rest, where its own motion takes over.
    EXPECT_LT(wake->WakeUpAnim->transform().localPosition().magnitude(), 0.01f);
}

}  // namespace
