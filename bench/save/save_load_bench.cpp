// A whole game saved and loaded back, headless: the save (gathering the record, encoding it and
// the atomic write), and the full load from the file to play, beyond its fixed three-second wait.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/platform/log.hpp"
#include "frontend/facility_run.hpp"  // tests/frontend
#include "save/game/save_load.hpp"
#include "testkit/customrooms/data_folder_scope.hpp"

namespace {

std::unique_ptr<frontendtest::FacilityRun> gameInPlay(benchmark::State& state) {
    auto game = std::make_unique<frontendtest::FacilityRun>();
    if (!game->contentError.empty()) state.SkipWithError(game->contentError.c_str());
    game->startUp();
    game->newGame("bench", "42");
    game->tap();
    game->holdTheStatue();
    game->world.runFor(1.0);
    return game;
}

save::SaveLoad& saveOf(frontendtest::FacilityRun& game) { return *game.world.findObjectOfType<save::SaveLoad>(true); }

void SaveAWholeGame(benchmark::State& state) {
    engine::QuietStderr quiet;
    testkit::DataFolderScope folder("facility-bench-save");  // one per run, so two runs never share it
    auto game = gameInPlay(state);
    for (auto _ : state)
        if (!saveOf(*game).Save()) state.SkipWithError("the game was not saved");
    state.counters["objects"] = static_cast<double>(saveOf(*game).record().ots_list->size());
}
BENCHMARK(SaveAWholeGame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Gathering alone: every subsystem's holders found and read into the record.
void GatherTheRecord(benchmark::State& state) {
    engine::QuietStderr quiet;
    testkit::DataFolderScope folder("facility-bench-save");
    auto game = gameInPlay(state);
    for (auto _ : state) benchmark::DoNotOptimize(saveOf(*game).record());
}
BENCHMARK(GatherTheRecord)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// From LoadGame to the controls back on, less the rebuild's fixed wait.
void LoadAWholeGameToPlay(benchmark::State& state) {
    engine::QuietStderr quiet;
    testkit::DataFolderScope folder("facility-bench-save");  // one per run, so two runs never share it
    auto game = gameInPlay(state);
    saveOf(*game).Save();
    for (auto _ : state) {
        save::SaveLoad& save = saveOf(*game);
        if (!save.LoadGame("bench")) state.SkipWithError("the save was not loaded");
        state.PauseTiming();
        game->world.runFor(save::SaveLoad::kRebuildDelay - 0.1);
        state.ResumeTiming();
        for (int i = 0; i < 2000 && (save.isRoutineRunning("RebuildLevel") || game->screen()->gameObject().activeSelf()); ++i)
            game->world.step(engine::World::kHeadlessStep);
        if (game->screen()->gameObject().activeSelf()) state.SkipWithError("the load did not hand the game back");
    }
}
BENCHMARK(LoadAWholeGameToPlay)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
