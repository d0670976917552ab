// One frame of play in the whole built-in facility, headless, with every
// creature of the first share at work: the statue chasing the player who walks
// past it, the old creature out of the floor, the shy creature running, the
// plague doctor following, and the capture room; beside the same frame with
// the creatures taken out; and later in play, the frame with every creature
// and ten soldiers of the squad awake, patrolling and looking, beside the same
// moment with the squad asleep. The player is in god mode, so
// that the hunt goes on.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/lookup/resources_manager.hpp"
#include "creatures/zev049_ai.hpp"
#include "creatures/zev096_ai.hpp"
#include "creatures/zev106_ai.hpp"
#include "creatures/zev106_room.hpp"
#include "creatures/zev173_ai.hpp"
#include "engine/core/providers.hpp"
#include "engine/platform/log.hpp"
#include "frontend/facility_run.hpp"  // tests/frontend
#include "player/api/player_services.hpp"
#include "squad/ntf_ai_improved.hpp"
#include "squad/ntf_announcment.hpp"

namespace {

std::unique_ptr<frontendtest::FacilityRun> gameInPlay(benchmark::State& state) {
    auto game = std::make_unique<frontendtest::FacilityRun>();
    if (!game->contentError.empty()) state.SkipWithError(game->contentError.c_str());
    game->startUp();
    game->newGame("bench", "42");
    game->tap();
    engine::GameObject* player = game->player();
    if (!player) {
        state.SkipWithError("no player");
        return game;
    }
    if (auto* health = engine::findProvider<player::HealthService>(game->world)) health->setGodmode(true);
    return game;
}

void placeEveryCreature(frontendtest::FacilityRun& game) {
    engine::World& w = game.world;
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    const engine::Vec3 at = game.player()->transform().position();
    // Both come with the events of their rooms; here they stand in the start room.
    auto& shy = *w.instantiate(catalogue->GetObject("096"), at + engine::Vec3{-3, -0.95f, 4}, engine::Quat::identity())
                     .getComponent<creatures::ZEV096AI>();
    w.instantiate(catalogue->GetObject("049"), at + engine::Vec3{3, -0.95f, 4}, engine::Quat::identity());
    w.runFrames(1);
    shy.ChangeState(false, true);
    auto* old = w.findObjectOfType<creatures::ZEV106AI>();
    old->waitTime = 0;
    old->timing = true;
    old->timer = 1;
}

// Frames of play from 2 s on: the old creature rose at 1 s and is out until it
// carries the player off; the counters tell what was at work at the end.
constexpr int kFrames = 450;

// What was at work at the end of the timed frames.
void countCreaturesAtWork(benchmark::State& state, engine::World& w) {
    auto* old = w.findObjectOfType<creatures::ZEV106AI>();
    auto* statue = w.findObjectOfType<creatures::ZEV173AI>();
    state.counters["statue sees the player"] = statue && statue->seePlayer ? 1 : 0;
    auto* doctor = w.findObjectOfType<creatures::ZEV049AI>();
    state.counters["old creature out"] = old && old->gotoplayer ? 1 : 0;
    // Later in play the facility may have a shy creature of its own besides the placed one.
    int running = 0;
    for (const auto* shy : w.findObjectsOfType<creatures::ZEV096AI>(true)) running += shy->runBool;
    state.counters["shy creatures running"] = running;
    state.counters["doctor following"] = doctor && doctor->playerDetected ? 1 : 0;
    // Far from the player the culling holds the capture room inactive, as in play.
    state.counters["capture rooms"] = static_cast<double>(w.findObjectsOfType<creatures::ZEV106Room>(true).size());
}

void FrameWithEveryCreature(benchmark::State& state) {
    engine::QuietStderr quiet;
    auto game = gameInPlay(state);
    placeEveryCreature(*game);
    game->input->pressKey(engine::KeyCode::W);
    game->world.runFor(2.0);
    for (auto _ : state) game->world.step(engine::World::kHeadlessStep);
    countCreaturesAtWork(state, game->world);
}
BENCHMARK(FrameWithEveryCreature)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->Repetitions(5)->ReportAggregatesOnly(true);

// The squad's soldiers and more beside them up to `soldiers`, numbered on, all woken by the
// arrival; none at all leaves the squad asleep at the gate.
// Long enough for the soldiers to finish the look-around they start with and walk their markers;
// the creatures come after it, so that they are as much at work as in the frame above.
constexpr double kSquadUnderWay = 20.0;

void bringTheSquad(frontendtest::FacilityRun& game, benchmark::State& state, int soldiers) {
    if (soldiers == 0) return;
    engine::World& w = game.world;
    std::vector<engine::GameObject*> squad = w.findGameObjectsWithTag("MTF1");
    if (squad.empty()) {
        state.SkipWithError("no squad in the game");
        return;
    }
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    for (int n = static_cast<int>(squad.size()); n < soldiers; ++n) {
        const engine::Transform& beside = squad[static_cast<std::size_t>(n) % squad.size()]->transform();
        engine::GameObject& soldier = w.instantiate(catalogue->GetObject("mtf2"), beside.position() + engine::Vec3{1, 0, 1},
                                                    beside.rotation());
        soldier.getComponent<squad::NTFAI_improved>()->number = n;
    }
    w.findObjectOfType<squad::NTFAnnouncment>()->Arrive(*game.player());
}

// The same moment of play with and without the squad at work, for the soldiers' own share.
void FrameWithEveryCreatureAndSoldiers(benchmark::State& state) {
    engine::QuietStderr quiet;
    auto game = gameInPlay(state);
    bringTheSquad(*game, state, static_cast<int>(state.range(0)));
    game->world.runFor(kSquadUnderWay);
    placeEveryCreature(*game);
    game->input->pressKey(engine::KeyCode::W);
    game->world.runFor(2.0);
    const std::vector<squad::NTFAI_improved*> squad = game->world.findObjectsOfType<squad::NTFAI_improved>(true);
    std::vector<engine::Vec3> from;
    for (const auto* soldier : squad) from.push_back(soldier->transform().position());
    for (auto _ : state) game->world.step(engine::World::kHeadlessStep);
    countCreaturesAtWork(state, game->world);
    int awake = 0, active = 0, engaging = 0;
    float walked = 0;
    for (std::size_t i = 0; i < squad.size(); ++i) {
        awake += squad[i]->enabled();
        active += squad[i]->isActiveAndEnabled();
        engaging += squad[i]->playerDetected || squad[i]->shooting;
        walked += engine::distance(squad[i]->transform().position(), from[i]);
    }
    state.counters["soldiers awake"] = awake;
    state.counters["soldiers in play"] = active;
    state.counters["soldiers on the player"] = engaging;
    // Straight-line metres from where each stood when the timing began, summed over the squad.
    state.counters["squad moved"] = walked;
}
BENCHMARK(FrameWithEveryCreatureAndSoldiers)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->Repetitions(5)->ReportAggregatesOnly(true);

void FrameWithoutCreatures(benchmark::State& state) {
    engine::QuietStderr quiet;
    auto game = gameInPlay(state);
    engine::World& w = game->world;
    for (auto* statue : w.findObjectsOfType<creatures::ZEV173AI>()) w.destroy(statue->gameObject());
    for (auto* old : w.findObjectsOfType<creatures::ZEV106AI>()) w.destroy(old->gameObject());
    game->input->pressKey(engine::KeyCode::W);
    w.runFor(2.0);
    for (auto _ : state) w.step(engine::World::kHeadlessStep);
}
BENCHMARK(FrameWithoutCreatures)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
