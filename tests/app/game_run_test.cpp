// A run started as the app starts it: a new facility each game, the seed that
// brings one back, and the line a run ends with.
#include <gtest/gtest.h>

#include "app/start/command_line.hpp"
#include "app/start/game_run.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/input_field.hpp"
#include "frontend/facility_run.hpp"  // tests/frontend
#include "frontend/menu/game_start.hpp"
#include "frontend/scenes/scenes.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "world/room_templates.hpp"

namespace {

// A world started with the app's options, together with the log it writes. Members are destroyed
// in reverse order, so the world goes first, while the log capture and the silenced stderr are
// still in place.
struct AppRun {
    engine::QuietStderr quiet;
    engine::LogCapture log;
    engine::World world;

    explicit AppRun(const app::Options& options) {
        std::string error;
        EXPECT_TRUE(app::prepareRun(world, options, &error)) << error;
        world.loadSceneNow(frontend::kStartScene);
    }

    // The true argument includes inactive objects, which inPlay() depends on: it must still find
    // the loading screen after that has been switched off.
    frontend::ZEVLoading* screen() const { return world.findObjectOfType<frontend::ZEVLoading>(true); }
    // The hub is used unchecked, so call this only once the facility's scene is there.
    int seed() const { return world.findObjectOfType<world::RoomTemplates>()->GeneratorSeed; }

    // Steps until `done` holds; false when it never does.
    template <class Done>
    bool stepUntil(Done done, int frames = 1500) {
        // The condition is tested before each step, so one that already holds costs no frame. It
        // is evaluated again for the result and must therefore have no side effects.
        for (int i = 0; i < frames && !done(); ++i) world.step(engine::World::kHeadlessStep);
        return done();
    }
    // Play has begun when the loading screen exists but is inactive. A missing screen does not
    // count, or the menu would pass for play.
    bool inPlay() {
        return stepUntil([&] { return screen() && !screen()->gameObject().activeSelf(); });
    }

    // A new game from the menu with the seed field left empty, as a player starts one.
    void newGameWithoutSeed() {
        ASSERT_TRUE(stepUntil([&] {
            auto* menu = world.findObjectOfType<frontend::GameStart>();
            return menu && menu->started();
        }));
        auto* menu = world.findObjectOfType<frontend::GameStart>();
        menu->Name->setText("no seed");
        menu->mapSeed->setText("");
        menu->New();
        // By the time the screen waits for the player the facility is built, so callers can read
        // its seed and layout.
        ASSERT_TRUE(stepUntil([&] { return screen() && screen()->WaitForPlayer; }));
    }
};

}  // namespace

TEST(GameRun, EachNewGameWithoutASeedIsAFacilityOfItsOwnAndSaysItsSeed) {
    std::vector<int> seeds;
    std::vector<std::vector<std::string>> facilities;
    for (int game = 0; game < 2; ++game) {
        AppRun run({});
        run.newGameWithoutSeed();
        const int seed = run.seed();
        // The upper end is excluded: seeds run from 1111111 to 9999998.
        EXPECT_GE(seed, 1111111);
        EXPECT_LT(seed, 9999999);
        // The space after the number stops a longer number that merely begins with this seed from
        // matching.
        EXPECT_TRUE(run.log.contains("No map seed was given; drew " + std::to_string(seed) + " ")) << seed;
        seeds.push_back(seed);
        facilities.push_back(frontendtest::layout(run.world));
    }
    EXPECT_NE(seeds[0], seeds[1]);
    // A failure prints just this short message, where EXPECT_NE would print both layouts.
    EXPECT_TRUE(facilities[0] != facilities[1]) << "the same facility twice";
}

TEST(GameRun, ASeedGivenBuildsTheSameFacilityWhateverTheStart) {
    app::Options options;
    options.headless = true;
    options.seed = 42;
    std::vector<std::string> first;
    for (int game = 0; game < 2; ++game) {
        AppRun run(options);
        // With headless set, play is reached without any menu or key input from the test.
        ASSERT_TRUE(run.inPlay());
        EXPECT_EQ(run.seed(), 42);
        EXPECT_FALSE(run.log.contains("No map seed was given"));
        const std::vector<std::string> facility = frontendtest::layout(run.world);
        if (game == 0) first = facility;
        // The first pass compares the layout with itself; the second, in a fresh world, is the
        // real check.
        EXPECT_EQ(facility, first);
    }
}

// Follows one run through its stages in order: start scene, menu, loading, waiting, play. Each
// check depends on the steps before it having brought the world exactly that far.
TEST(GameRun, TheClosingLineSaysWhereTheRunStands) {
    app::Options options;
    options.seed = 42;  // the desktop face's start: it waits for the player's tap
    AppRun run(options);
    EXPECT_EQ(app::runStanding(run.world), "scene OriginalGame");
    ASSERT_TRUE(run.stepUntil([&] { return run.world.sceneName() == "MainMenu"; }));
    EXPECT_EQ(app::runStanding(run.world), "scene MainMenu");
    ASSERT_TRUE(run.stepUntil([&] { return run.screen() != nullptr; }));
    // Waits for a fragment of the line, then compares the whole line with no step in between, so
    // the percentage cannot move on.
    ASSERT_TRUE(run.stepUntil([&] { return app::runStanding(run.world).find("Spawning NPC") != std::string::npos; }));
    EXPECT_EQ(app::runStanding(run.world),
              "scene GRID_Generation, loading (\"Generating Map 25%: Spawning NPC's\"), seed 42");
    ASSERT_TRUE(run.stepUntil([&] { return run.screen()->WaitForPlayer; }));
    EXPECT_EQ(app::runStanding(run.world), "scene GRID_Generation, waiting for a tap to start play, seed 42");

    // The key stands in for the tap and stays down until play begins.
    run.world.system<engine::Input>()->pressKey(engine::KeyCode::Space);
    ASSERT_TRUE(run.inPlay());
    run.world.system<engine::Input>()->releaseKey(engine::KeyCode::Space);
    // The room name is recorded when the player enters a room's trigger, so the world runs on for
    // a second before it is read.
    run.world.runFor(1.0);
    const std::string room = run.world.findObjectOfType<world::RoomTemplates>()->roomName;
    ASSERT_FALSE(room.empty());
    EXPECT_EQ(app::runStanding(run.world), "scene GRID_Generation, in play, seed 42, the player in room " + room);
}
