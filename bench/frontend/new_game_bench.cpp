// A new game over the built-in content, headless: from the menu's start button
// to "Click on the screen to continue" (generation, placement, the navigation
// build, doors), and the cost of one frame of play in the whole facility (game
// logic, physics, the distance culling and the view-volume pass).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/platform/log.hpp"
#include "engine/render/render_services.hpp"
#include "frontend/facility_run.hpp"  // tests/frontend

namespace {

std::unique_ptr<frontendtest::FacilityRun> gameAtTheMenu(benchmark::State& state) {
    auto game = std::make_unique<frontendtest::FacilityRun>();
    if (!game->contentError.empty()) state.SkipWithError(game->contentError.c_str());
    engine::addRenderServices(game->world);
    game->startUp();
    return game;
}

void NewGameToTheTap(benchmark::State& state) {
    engine::QuietStderr quiet;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = gameAtTheMenu(state);
        state.ResumeTiming();
        game->newGame("bench", "42");
        state.PauseTiming();
        if (!game->screen() || !game->screen()->WaitForPlayer) state.SkipWithError("the new game did not reach the tap");
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(NewGameToTheTap)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

void FrameOfPlay(benchmark::State& state) {
    engine::QuietStderr quiet;
    auto game = gameAtTheMenu(state);
    game->newGame("bench", "42");
    game->tap();
    // The statue in the start corridor would end the walk; the creatures' own benchmark has it hunt.
    game->holdTheStatue();
    // Walking, so that the controller moves and collides every physics step;
    // past a 6 s culling pass, so that frames with and without one are both counted.
    game->input->pressKey(engine::KeyCode::W);
    game->world.runFor(2.0);
    for (auto _ : state) game->world.step(engine::World::kHeadlessStep);
    state.counters["objects"] = static_cast<double>(game->world.objectCount());
}
BENCHMARK(FrameOfPlay)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
