// A full level record (300 level objects, 40 slots, 10 soldiers) written and read; the same record
// that bench/serial/binaryformatter-time times with .NET's BinaryFormatter.
#include <benchmark/benchmark.h>

#include "save/records/level_codec.hpp"
#include "save_fixtures.hpp"

namespace {

using namespace save;

// The record is built before the loop, so a timed pass covers writeLevel and the release of the
// string it returned.
void writeFullLevel(benchmark::State& state) {
    const LevelSaveable level = fixtures::make("level");
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string stream = writeLevel(level);
        bytes = stream.size();
        benchmark::DoNotOptimize(stream.data());
    }
    // Each pass encodes the same unchanged record, so the size kept from the last one stands for
    // them all.
    state.counters["stream_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(writeFullLevel)->Unit(benchmark::kMicrosecond);

// Its input comes from writeLevel, so the reader is timed on this program's own output. The
// decoded record is also destroyed within each timed pass.
void readFullLevel(benchmark::State& state) {
    const std::string stream = writeLevel(fixtures::make("level"));
    for (auto _ : state) {
        LevelSaveable level = readLevel(stream);
        benchmark::DoNotOptimize(level.ots_list);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(readFullLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
