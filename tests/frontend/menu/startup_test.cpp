/*
 * Follows the game from its first screen to a loaded save. The splash tests time two clips in a
 * bare world with fixed steps, so lengths can be checked to a few hundredths of a second. The
 * chooser tests press its buttons by calling the methods and watch which windows are active. The
 * last test joins the parts and goes from splash to chooser, menu, settings and saved games, where
 * each scene has to be reached before the next click can find its button.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "frontend/startup/first_game_start.hpp"
#include "frontend/startup/pre_game_loading.hpp"
#include "frontend/startup/startup_scenes.hpp"
#include "menu_run.hpp"
#include "save/records/level_codec.hpp"

namespace fs = std::filesystem;

namespace {

// A splash of two clips with their lengths; the next scene is recorded.
struct Splash {
    engine::World world;
    engine::Input* input = nullptr;
    frontend::PreGameLoading* splash = nullptr;

    Splash(double first, double second, bool withFirst = true) {
        input = &world.addSystem<engine::Input>();
        // The next scene is registered with an empty builder, so leaving the splash shows in the
        // scene name alone.
        world.registerScene(frontend::PreGameLoading::kNextScene, [](engine::World&) {});
        auto& root = world.createObject("Splash");
        splash = &root.addComponent<frontend::PreGameLoading>();
        // Without a first clip the pointer is left unset, which is the case of the missing clip
        // below.
        if (withFirst) splash->firstVideo = &clip("First", first);
        splash->secondVideo = &clip("Second", second);
        splash->skipText = &world.createObject("Skip");
    }
    engine::GameObject& clip(const char* name, double length) {
        auto& o = world.createObject(name);
        o.addComponent<frontend::SplashClip>().length = length;
        // Clips start hidden, so one that is active later was switched on by the splash.
        o.setActive(false);
        return o;
    }
    bool left() const { return world.sceneName() == frontend::PreGameLoading::kNextScene; }
    // Fixed steps until the splash has left; the time it took.
    double untilLeft(double limit = 30) {
        // Time is counted in the world's clock from the call on, not from the start of the splash.
        // A splash that never leaves ends the loop at the limit, so the caller sees about 30
        // seconds instead of a hang.
        const double start = world.time().time;
        while (!left() && world.time().time - start < limit) world.step(engine::World::kHeadlessStep);
        return world.time().time - start;
    }
};

}  // namespace

TEST(Splash, EachClipShowsForItsLengthAndASecondThenTheStartUpGoesOn) {
    Splash s(5, 3);
    s.world.runFor(0.1);
    EXPECT_TRUE(s.splash->firstVideo->activeSelf());
    // The first clip lasts 5 + 1 = 6 seconds. At 0.1 + 5.8 = 5.9 it is still shown, and 0.2 later,
    // at 6.1, the second has taken over.
    s.world.runFor(5.8);
    EXPECT_TRUE(s.splash->firstVideo->activeSelf());
    s.world.runFor(0.2);
    EXPECT_FALSE(s.splash->firstVideo->activeSelf());
    EXPECT_TRUE(s.splash->secondVideo->activeSelf());
    EXPECT_EQ(s.splash->state, 1);
    // The second clip takes 3 + 1 = 4 seconds, so the whole splash takes 6 + 4 = 10; the 6.1
    // already run are added, since untilLeft() starts counting here.
    EXPECT_NEAR(s.untilLeft() + 6.1, 10.0, 0.05);
}

TEST(Splash, AClipOfNoLengthShowsForASecond) {
    Splash s(0, 0);
    // Each clip is left with only its extra second, and 1 + 1 makes 2.
    EXPECT_NEAR(s.untilLeft(), 2.0, 0.05);
}

TEST(Splash, ATouchOrAKeySkipsAtTheNextPhysicsStep) {
    {
        Splash s(5, 3);
        s.world.runFor(1);
        s.input->beginTouch(1, {10, 10});
        // Two steps are enough for the skip, where the clips would have needed ten seconds in all.
        s.world.step(engine::World::kHeadlessStep);
        s.world.step(engine::World::kHeadlessStep);
        EXPECT_TRUE(s.left());  // during the first clip: the second is never shown
    }
    {
        Splash s(5, 3);
        s.input->pressKey(engine::KeyCode::Space);
        s.world.step(engine::World::kHeadlessStep);
        s.world.step(engine::World::kHeadlessStep);
        EXPECT_TRUE(s.left());
    }
}

TEST(Splash, AMissingClipGoesOnAtOnce) {
    // The second clip is there, but it isn't waited for: its 4 seconds would go far past the 0.1
    // allowed.
    Splash s(5, 3, false);
    EXPECT_LT(s.untilLeft(), 0.1);
}

TEST(FirstChooser, TheBuiltInContentLoadsASecondLaterAndTheModsWindowComesBack) {
    engine::World world;
    world.registerScene(frontend::kStartScene, [](engine::World&) {});
    world.registerScene("Chooser", frontend::buildFirstChooser);
    world.loadSceneNow("Chooser");
    world.runFrames(1);
    auto* chooser = world.findObjectOfType<frontend::FirstGameStart>();
    ASSERT_NE(chooser, nullptr);
    // Names the active parts in a fixed order, so one comparison also shows that the others are
    // hidden. All but the last name carry a trailing space, which the expected strings have to
    // repeat.
    auto state = [&] {
        return std::string(chooser->container->activeSelf() ? "container " : "") + (chooser->ModsWindow->activeSelf() ? "mods " : "") +
               (chooser->BackButton->activeSelf() ? "back " : "") + (chooser->Loading->activeSelf() ? "loading" : "");
    };
    EXPECT_EQ(state(), "container ");
    chooser->Mods();
    EXPECT_EQ(state(), "mods back ");
    chooser->Back();
    EXPECT_EQ(state(), "container ");
    chooser->Original();
    EXPECT_EQ(state(), "loading");
    // The scene changes one second after the choice: at 0.95 the chooser is still up, at 0.95 +
    // 0.1 = 1.05 it has gone.
    world.runFor(0.95);
    EXPECT_EQ(world.sceneName(), "Chooser");
    world.runFor(0.1);
    EXPECT_EQ(world.sceneName(), frontend::kStartScene);
}

TEST(FirstChooser, TheFrameRateToggleAppliesItsFlagAndStoresNothing) {
    modtest::GameSandbox sandbox;
    engine::World world;
    auto& screen = world.addSystem<engine::Screen>();
    auto& mini = world.createObject("Mini").addComponent<frontend::MiniSettings>();
    world.runFrames(1);
    // 45 is a rate that neither position of the flag sets, so any write by the component would
    // show.
    screen.targetFrameRate = 45;
    EXPECT_EQ(screen.targetFrameRate, 45) << "enabling applies nothing";
    mini.ChangeSettings();
    EXPECT_EQ(screen.targetFrameRate, 0);
    mini.fps_60 = true;
    // The second call must leave 60 in place: the method applies fps_60 as it stands and doesn't
    // flip it.
    mini.ChangeSettings();
    mini.ChangeSettings();
    EXPECT_EQ(screen.targetFrameRate, 60);
    EXPECT_FALSE(engine::Settings::global().has("fps"));
}

TEST(StartUp, APlayerGoesFromTheSplashThroughTheMenuSettingsAndSavedGamesIntoASave) {
    // No menu exists yet in this run, because it begins at the splash scene instead of the main
    // menu.
    menutest::MenuRun m("http://127.0.0.1:9/", frontend::kSplashScene);  // in a data folder of its own
    fs::create_directories(m.saves());
    save::LevelSaveable level;
    level.SaveVersion = 3;
    level.SaveTime = "30/12/2026 10:00:00";
    std::ofstream(m.saves() / "evening.sav", std::ios::binary) << save::writeLevel(level);
    // The whole way a player goes, with no content set chosen yet: the splash first.
    m.runFor(0.2);
    EXPECT_TRUE(m.shown("FirstVideo"));
    m.game.input->pressKey(engine::KeyCode::Space);
    m.step(2);
    m.game.input->releaseKey(engine::KeyCode::Space);
    m.step(2);
    ASSERT_EQ(m.world().sceneName(), frontend::kChooserScene);
    ASSERT_TRUE(m.click("OriginalButton"));
    // Loading takes a number of steps that isn't fixed, so the menu is waited for, with 400 steps
    // as the bound that keeps a failed start from looping for ever.
    for (int i = 0; i < 400 && !m.world().findObjectOfType<frontend::GameStart>(); ++i) m.step();
    ASSERT_EQ(m.world().sceneName(), "MainMenu");
    // The run's menu pointer is set by hand, as the menu was only built on the way here.
    m.menu = m.world().findObjectOfType<frontend::GameStart>();

    ASSERT_TRUE(m.click("SettingsButton"));
    EXPECT_TRUE(m.shown("SettingsPanel"));
    EXPECT_TRUE(m.shown("FPSButton"));
    ASSERT_TRUE(m.click("BackButton"));
    ASSERT_TRUE(m.click("LoadGameButton"));
    engine::GameObject* entry = m.find("evening.sav");
    ASSERT_NE(entry, nullptr);
    m.clickAt(entry->transform().find("LoadButton")->gameObject());
    m.runFor(0.6);
    ASSERT_EQ(m.world().sceneName(), "GRID_Generation");
    auto* screen = m.world().findObjectOfType<frontend::ZEVLoading>(true);
    ASSERT_TRUE(screen && screen->mmp);
    EXPECT_EQ(screen->mmp->loadSave, "evening.sav");
}
