// The player's components in a whole facility, headless: their per-frame steps
// in a frame of play (running, bleeding, the view held shaking), and the frame
// in which every tick of theirs falls at once (health, heartbeat, a step).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/platform/log.hpp"
#include "frontend/facility_run.hpp"  // tests/frontend
#include "player/anim_test.hpp"
#include "player/blink.hpp"
#include "player/foot_steps.hpp"
#include "player/health.hpp"
#include "player/heartbeat.hpp"
#include "player/motion_blur.hpp"
#include "player/screen_shake.hpp"
#include "player/stamina.hpp"
#include "player/walk.hpp"
#include "player/zoom.hpp"

namespace {

struct Player {
    player::Health* health;
    player::Heartbeat* heartbeat;
    player::Stamina* stamina;
    player::Blink* blink;
    player::Zoom* zoom;
    player::Walk* walk;
    player::AnimTest* body;
    player::FootSteps* steps;
    player::ScreenShake* shake;
    player::MotionBlur* blur;
};

// A new game of seed 42, some seconds into play, running forward, bleeding, shaken.
std::unique_ptr<frontendtest::FacilityRun> playing(benchmark::State& state, Player& p) {
    auto game = std::make_unique<frontendtest::FacilityRun>();
    if (!game->contentError.empty()) state.SkipWithError(game->contentError.c_str());
    game->startUp();
    game->newGame("bench", "42");
    game->tap();
    engine::World& w = game->world;
    engine::GameObject& root = *game->player();
    p = {root.getComponent<player::Health>(),        root.getComponentInChildren<player::Heartbeat>(),
         w.findObjectOfType<player::Stamina>(),      w.findObjectOfType<player::Blink>(),
         root.getComponent<player::Zoom>(),          root.getComponentInChildren<player::Walk>(),
         root.getComponentInChildren<player::AnimTest>(), root.getComponentInChildren<player::FootSteps>(),
         root.getComponentInChildren<player::ScreenShake>(), root.getComponentInChildren<player::MotionBlur>()};
    p.health->godmode = true;
    p.health->Bloodloss = 30;
    p.health->Injuries = 2;
    p.stamina->infinityStamina = true;
    p.stamina->run = true;
    p.shake->shakeWithOutTime = true;
    p.shake->shakeAmount = 4;
    game->input->pressKey(engine::KeyCode::W);
    w.runFor(2.0);
    state.counters["objects"] = static_cast<double>(w.objectCount());
    return game;
}

void PlayerComponentsPerFrame(benchmark::State& state) {
    engine::QuietStderr quiet;
    Player p{};
    auto game = playing(state, p);
    for (auto _ : state) {
        p.stamina->update();
        p.blink->update();
        p.zoom->update();
        p.walk->update();
        p.body->update();
        p.shake->update();
        p.blur->lateUpdate();
    }
}
BENCHMARK(PlayerComponentsPerFrame)->Unit(benchmark::kMicrosecond);

void PlayerTicksAllInOneFrame(benchmark::State& state) {
    engine::QuietStderr quiet;
    Player p{};
    auto game = playing(state, p);
    p.health->bloodDrops.clear();  // no drop piling up objects over the run
    for (auto _ : state) {
        p.health->HealthTick();
        p.heartbeat->HeartbeatTick();
        p.steps->Play();
    }
}
BENCHMARK(PlayerTicksAllInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
