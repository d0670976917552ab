// One frame of a busy scene: 10,000 updating components, 1,000 pending timed
// calls and 1,000 live routines.
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    void update() override { angle += world().time().deltaTime * 10.0f; }
};

struct Ticking : Component {
    int ticks = 0;
    void Tick() { ++ticks; }
    // invokeRepeating is given this method as a string, so the name here has to match the one used
    // in BM_BusyFrame.
    void describeMethods(MethodTable& m) const override { m.add("Tick", &Ticking::Tick); }
    // Never finishes: it suspends at each wait, so a started routine stays live for the whole run.
    Routine loop() {
        for (;;) co_await WaitForSeconds{0.5f};
    }
};

void BM_BusyFrame(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) world.createObject("s").addComponent<Spinner>();
    for (int i = 0; i < 1000; ++i) {
        auto& t = world.createObject("t").addComponent<Ticking>();
        // First calls are staggered from 0.1 s (i = 0) to 1.099 s (i = 999), which spreads them
        // over many frames; i and i + 500 then share a phase.
        t.invokeRepeating("Tick", 0.1f + 0.001f * static_cast<float>(i), 0.5f);
        t.startRoutine(t.loop());
    }
    // One step outside the timing keeps first-frame work out of the result.
    world.step(World::kHeadlessStep);
    for (auto _ : state) world.step(World::kHeadlessStep);
    // 10,000 Spinners plus 1,000 Tickings, written by hand, so it must follow the loop bounds
    // above.
    state.counters["components"] = static_cast<double>(11000);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplate(benchmark::State& state) {
    World world;
    auto templ = makeTemplate("room", [](GameObject& root) {
        for (int i = 0; i < 8; ++i) root.createChild("part").addComponent<Spinner>();
    });
    for (auto _ : state) {
        // Each pass times the copy of a root with eight Spinner children, its destruction and a
        // whole world step together.
        auto& o = world.instantiate(templ, Vec3{}, Quat::identity());
        world.destroy(o);
        world.step(World::kHeadlessStep);
    }
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
