// A frame of real play on the software GL driver: the generated facility of
// seed 42, the player in the lit start corridor before the door at its end,
// opened, the HUD up, drawn offscreen at 1280 x 720 with two rasteriser
// threads (LP_NUM_THREADS=2 unless the caller set it). Each case reports the
// whole frame (game logic, drawing, the UI) in ms, and counters with the mean
// ms of each stage of it: logic, shadows, opaque, transparent, effects,
// to_window, ui.
//
// Cases: shadows off and on (as the shadow chamber switches them, at the
// default quality), then the same with each stage timed; "stages_unlit" has
// every lamp switched off, so that the cost of the lights is the opaque stage
// of the others less this one's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "devices/door_script.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/gl_api.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/ui_system.hpp"
#include "frontend/facility_run.hpp"  // tests/frontend

namespace {

using Clock = std::chrono::steady_clock;

struct Play {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<frontendtest::FacilityRun> game;
    engine::SceneRenderer* renderer = nullptr;
    engine::RenderSettings* settings = nullptr;
    std::string error;
};

Play& play() {
    static Play* made = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        setenv("LP_NUM_THREADS", "2", 0);
        auto* p = new Play;
        engine::WindowOptions options;
        options.hidden = true;
        options.vSync = false;
        p->window = engine::Window::open(options, &p->error);
        if (!p->window) return p;
        p->game = std::make_unique<frontendtest::FacilityRun>(true);
        frontendtest::FacilityRun& game = *p->game;
        if (!game.contentError.empty()) {
            p->error = game.contentError;
            return p;
        }
        p->renderer = &game.world.addSystem<engine::SceneRenderer>(*p->window);
        game.world.addSystem<engine::ui::UiSystem>(game.world);
        p->settings = game.world.system<engine::RenderSettings>();
        game.startUp();
        game.newGame("bench", "42");
        game.tap();
        game.holdTheStatue();
        game.world.runFor(1.0);  // past the opening blink
        devices::DoorScript* door = game.doorAhead();
        if (!door) {
            p->error = "no door ahead of the player";
            return p;
        }
        if (!door->opened) door->UseDoor(true);
        game.world.runFor(2.0);  // the leaves have gone
        return p;
    }();
    return *made;
}

// Sums the time between the renderer's stage marks by stage, waiting for the GPU at each.
struct StageClock {
    double ms[6] = {};
    Clock::time_point last;
    void mark(engine::RenderPass pass) {
        engine::gl.Finish();
        const Clock::time_point now = Clock::now();
        ms[static_cast<int>(pass)] += std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
    }
};

enum class Lamps { On, Off };
enum class Stages { Unmarked, Timed };

void BM_PlayFrame(benchmark::State& state, engine::ShadowKinds shadows, Lamps lamps, Stages stages) {
    engine::QuietStderr quiet;
    Play& p = play();
    if (!p.renderer) {
        state.SkipWithError(p.error.c_str());
        return;
    }
    engine::World& world = p.game->world;
    p.settings->shadows = shadows;
    p.settings->shadowDistance = shadows == engine::ShadowKinds::Off ? 0.0f : 20.0f;
    std::vector<engine::Light*> switchedOff;
    if (lamps == Lamps::Off)
        for (engine::Light* l : world.findObjectsOfType<engine::Light>())
            if (l->enabled()) {
                l->setEnabled(false);
                switchedOff.push_back(l);
            }
    StageClock clock;
    double ui = 0;
    // Waiting for the GPU at every stage costs time of its own, so the stages are timed in their own cases.
    if (stages == Stages::Timed) p.renderer->setPassHook([&](engine::RenderPass pass) { clock.mark(pass); });
    p.settings->cameraEffects = false; // EXP
    world.runFrames(3);  // shadow maps and caches settle
    clock = {};
    for (auto _ : state) {
        clock.last = Clock::now();
        world.step(engine::World::kHeadlessStep);
        engine::gl.Finish();
        ui += std::chrono::duration<double, std::milli>(Clock::now() - clock.last).count();
    }
    p.renderer->setPassHook(nullptr);
    for (engine::Light* l : switchedOff) l->setEnabled(true);

    const engine::RenderStats& r = p.renderer->stats();
    state.SetLabel(reinterpret_cast<const char*>(engine::gl.GetString(GL_RENDERER)));
    state.counters["draw_calls"] = r.drawCalls;
    state.counters["drawn"] = r.objectsDrawn;
    state.counters["rooms_seen"] = r.roomsSeen;
    if (stages == Stages::Unmarked) return;
    const double frames = static_cast<double>(state.iterations());
    using engine::RenderPass;
    auto stage = [&](RenderPass pass) { return clock.ms[static_cast<int>(pass)] / frames; };
    state.counters["logic"] = stage(RenderPass::Begin);
    state.counters["shadows"] = stage(RenderPass::Shadows);
    state.counters["opaque"] = stage(RenderPass::Opaque);
    state.counters["transparent"] = stage(RenderPass::Transparent);
    state.counters["effects"] = stage(RenderPass::Effects);
    state.counters["to_window"] = stage(RenderPass::End);  // the picture stretched onto the window
    state.counters["ui"] = ui / frames;  // from the last stage mark to the frame's end
}
#define PLAY_FRAME(name, ...) \
    BENCHMARK_CAPTURE(BM_PlayFrame, name, __VA_ARGS__)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true)
using engine::ShadowKinds;
PLAY_FRAME(shadows_off, ShadowKinds::Off, Lamps::On, Stages::Unmarked);
PLAY_FRAME(shadows_on, ShadowKinds::All, Lamps::On, Stages::Unmarked);
PLAY_FRAME(stages_shadows_off, ShadowKinds::Off, Lamps::On, Stages::Timed);
PLAY_FRAME(stages_shadows_on, ShadowKinds::All, Lamps::On, Stages::Timed);
PLAY_FRAME(stages_unlit, ShadowKinds::Off, Lamps::Off, Stages::Timed);
#undef PLAY_FRAME

}  // namespace
