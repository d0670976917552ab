// The autoplayer's own work in a frame of play (reading the game, choosing, giving
// its input), timed apart from the game's frame that follows it.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "autoplayer.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace {

void AutoplayerWorkInAFrameOfPlay(benchmark::State& state) {
    engine::QuietStderr quiet;
    engine::World world;
    std::string error;
    if (!autoplay::setUpWorld(world, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    autoplay::Options options;
    options.seed = 42;
    std::ostringstream trace;
    autoplay::Autoplayer player(world, options, trace);
    // Through the menu and the loading screen into play.
    while (player.doing() != "walk out of the start room" && player.frame()) {
    }
    for (auto _ : state) {
        if (!player.think()) {
            state.SkipWithError(("the run ended: " + player.outcome().line).c_str());
            break;
        }
        state.PauseTiming();
        world.step(engine::World::kHeadlessStep);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(world.objectCount());
}
// 4 s of play: the walk out of the start room past the statue.
BENCHMARK(AutoplayerWorkInAFrameOfPlay)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
