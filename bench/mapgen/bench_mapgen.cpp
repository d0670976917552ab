// One facility from a seed, headless: the generation, then the doors at their
// markers and their duplicate checks. The checks normally run as delayed calls a
// second later; here each door's check is called at once, which is the same work
// without the idle frames in between.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "content/lookup/load_files.hpp"
#include "testkit/devices/door_fixture.hpp"
#include "engine/platform/log.hpp"
#include "mapgen/doors/door_spawner.hpp"
#include "testkit/mapgen/synthetic_facility.hpp"
#include "world/room_templates.hpp"

namespace {

constexpr int kSeeds = 100;

struct Scene {
    mapgen::synthetic::SyntheticFacility facility;
    mapgen::DoorSpawner* spawner;
    Scene() {
        // The two objects every door and spawner asks for in the game, so their lookups find what
        // they find there.
        facility.world.createObject("Rooms").addComponent<world::RoomTemplates>();
        facility.world.createObject("LoadFiles").addComponent<content::LoadFiles>();
        spawner = &facility.world.createObject("Loading screen").addComponent<mapgen::DoorSpawner>();
        spawner->Door1 = devices::fixture::doorTemplate("Door1");
        spawner->Door2 = devices::fixture::doorTemplate("Door2");
    }
    void build(int seed) {
        facility.generate(seed);
        spawner->SpawnDoors();
        for (auto* door : facility.world.findObjectsOfType<devices::DoorScript>()) door->RemoveDuplicateDoor();
        facility.world.step(0);
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void GenerateFacilityWithDoors(benchmark::State& state) {
    engine::QuietStderr quiet;
    std::vector<double> millis;
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        const int seed = 1 + next++ % kSeeds;
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        scene->build(seed);
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(millis);
    state.counters["max_ms"] = *std::max_element(millis.begin(), millis.end());
}
BENCHMARK(GenerateFacilityWithDoors)->Iterations(kSeeds)->Unit(benchmark::kMillisecond);

// The layout alone: grid, census, queues and walk plan, without any room object.
void LayOutFacility(benchmark::State& state) {
    engine::QuietStderr quiet;
    engine::Random random;
    int seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(mapgen::layOutFacility(1 + seed++ % kSeeds, 18, 18, random));
}
BENCHMARK(LayOutFacility)->Unit(benchmark::kMicrosecond);

// Heap held by one generated facility with its doors, and the process's peak.
void FacilityMemory(benchmark::State& state) {
    engine::QuietStderr quiet;
    for (auto _ : state) {
        state.PauseTiming();
        std::size_t before = mallinfo2().uordblks;
        auto scene = std::make_unique<Scene>();
        state.ResumeTiming();
        scene->build(42);
        state.PauseTiming();
        state.counters["facility_heap_MB"] = static_cast<double>(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
        scene.reset();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(FacilityMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
