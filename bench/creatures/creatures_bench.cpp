// One frame of play in the whole built-in facility, headless, with every
// creature of the first share at work: the statue chasing the player who walks
// past it, the old creature out of the floor, the shy creature running, the
// plague doctor following, and the capture room; beside the same frame with
// the creatures taken out; and later in play, the frame with every creature
// and ten soldiers of the squad awake, patrolling and looking, beside the same
// moment with the squad asleep, and with ten soldiers around the player, seeing and firing
// at it. The player is in god mode, so that the hunt goes on. Each frame is timed on its own
// (percentiles) and what was at work is counted over every timed frame.
#include <benchmark/benchmark.h>

#include <cmath>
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
#include "support/frame_record.hpp"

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
// carries the player off.
constexpr int kFrames = 450;

// The creatures followed frame by frame; found once, before the timing, and held by handle.
struct CreaturesAtWork {
    engine::Handle<creatures::ZEV106AI> old;
    engine::Handle<creatures::ZEV173AI> statue;
    engine::Handle<creatures::ZEV049AI> doctor;
    // Later in play the facility may have a shy creature of its own besides the placed one.
    std::vector<engine::Handle<creatures::ZEV096AI>> shy;

    explicit CreaturesAtWork(engine::World& w)
        : old(w.findObjectOfType<creatures::ZEV106AI>()),
          statue(w.findObjectOfType<creatures::ZEV173AI>()),
          doctor(w.findObjectOfType<creatures::ZEV049AI>()) {
        for (auto* s : w.findObjectsOfType<creatures::ZEV096AI>(true)) shy.emplace_back(s);
    }
    void sample(benchkit::FrameRecord& record) const {
        record.atWork("statue sees the player", statue && statue->seePlayer);
        record.atWork("old creature out", old && old->gotoplayer);
        bool running = false;
        for (const auto& s : shy) running = running || (s && s->runBool);
        record.atWork("a shy creature running", running);
        record.atWork("doctor following", doctor && doctor->playerDetected);
    }
};

// Times each frame and follows what was at work in it.
template <class Extra>
void timeFrames(benchmark::State& state, engine::World& w, Extra&& sampleExtra) {
    const CreaturesAtWork creatures(w);
    benchkit::FrameRecord record;
    for (auto _ : state) {
        record.time([&] { w.step(engine::World::kHeadlessStep); });
        creatures.sample(record);
        sampleExtra(record);
    }
    record.report(state);
    // Far from the player the culling holds the capture room inactive, as in play.
    state.counters["capture rooms"] = static_cast<double>(w.findObjectsOfType<creatures::ZEV106Room>(true).size());
}

void FrameWithEveryCreature(benchmark::State& state) {
    engine::QuietStderr quiet;
    auto game = gameInPlay(state);
    placeEveryCreature(*game);
    game->input->pressKey(engine::KeyCode::W);
    game->world.runFor(2.0);
    timeFrames(state, game->world, [](benchkit::FrameRecord&) {});
}
BENCHMARK(FrameWithEveryCreature)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->Repetitions(5)->ReportAggregatesOnly(true);

// The squad's soldiers and more up to `soldiers`, numbered on, all woken by the arrival; none at
// all leaves the squad asleep at the gate. The added ones stand beside the squad on its
// patrol, or in a ring a few metres round the player, where they see it and fire.
// Long enough for the soldiers to finish the look-around they start with and walk their markers;
// the creatures come after it, so that they are as much at work as in the frame above.
constexpr double kSquadUnderWay = 20.0;
constexpr int kAroundThePlayer = 1;

void bringTheSquad(frontendtest::FacilityRun& game, benchmark::State& state, int soldiers, bool aroundThePlayer) {
    if (soldiers == 0) return;
    engine::World& w = game.world;
    std::vector<engine::GameObject*> squad = w.findGameObjectsWithTag("MTF1");
    if (squad.empty()) {
        state.SkipWithError("no squad in the game");
        return;
    }
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    const engine::Transform& player = game.player()->transform();
    const int first = aroundThePlayer ? 0 : static_cast<int>(squad.size());
    for (int n = first; n < soldiers; ++n) {
        engine::Vec3 at;
        engine::Quat facing = engine::Quat::identity();
        if (aroundThePlayer) {
            const float angle = 6.2831853f * static_cast<float>(n) / static_cast<float>(soldiers);
            at = player.position() + engine::Vec3{3 * std::cos(angle), 0, 3 * std::sin(angle)};
        } else {
            const engine::Transform& beside = squad[static_cast<std::size_t>(n) % squad.size()]->transform();
            at = beside.position() + engine::Vec3{1, 0, 1};
            facing = beside.rotation();
        }
        engine::GameObject& soldier = w.instantiate(catalogue->GetObject("mtf2"), at, facing);
        soldier.getComponent<squad::NTFAI_improved>()->number = n + (aroundThePlayer ? static_cast<int>(squad.size()) : 0);
    }
    w.findObjectOfType<squad::NTFAnnouncment>()->Arrive(*game.player());
}

// The same moment of play with the squad asleep, on patrol, and round the player, for the
// soldiers' own share.
void FrameWithEveryCreatureAndSoldiers(benchmark::State& state) {
    engine::QuietStderr quiet;
    auto game = gameInPlay(state);
    const bool around = state.range(1) == kAroundThePlayer;
    bringTheSquad(*game, state, static_cast<int>(state.range(0)), around);
    game->world.runFor(around ? 2.0 : kSquadUnderWay);
    placeEveryCreature(*game);
    game->input->pressKey(engine::KeyCode::W);
    game->world.runFor(2.0);
    std::vector<engine::Handle<squad::NTFAI_improved>> squad;
    std::vector<engine::Vec3> from;
    for (auto* soldier : game->world.findObjectsOfType<squad::NTFAI_improved>(true)) {
        squad.emplace_back(soldier);
        from.push_back(soldier->transform().position());
    }
    timeFrames(state, game->world, [&](benchkit::FrameRecord& record) {
        bool onThePlayer = false, inPlay = false;
        for (const auto& soldier : squad) {
            if (!soldier) continue;
            inPlay = inPlay || soldier->isActiveAndEnabled();
            onThePlayer = onThePlayer || soldier->playerDetected || soldier->shooting;
        }
        record.atWork("soldiers in play", inPlay);
        record.atWork("soldiers on the player", onThePlayer);
    });
    int awake = 0;
    float walked = 0;
    for (std::size_t i = 0; i < squad.size(); ++i) {
        if (!squad[i]) continue;
        awake += squad[i]->enabled();
        walked += engine::distance(squad[i]->transform().position(), from[i]);
    }
    state.counters["soldiers awake"] = awake;
    // Straight-line metres from where each stood when the timing began, summed over the squad.
    state.counters["squad moved"] = walked;
}
BENCHMARK(FrameWithEveryCreatureAndSoldiers)
    ->Args({0, 0})
    ->Args({10, 0})
    ->Args({10, kAroundThePlayer})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFrames)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void FrameWithoutCreatures(benchmark::State& state) {
    engine::QuietStderr quiet;
    auto game = gameInPlay(state);
    engine::World& w = game->world;
    for (auto* statue : w.findObjectsOfType<creatures::ZEV173AI>()) w.destroy(statue->gameObject());
    for (auto* old : w.findObjectsOfType<creatures::ZEV106AI>()) w.destroy(old->gameObject());
    game->input->pressKey(engine::KeyCode::W);
    w.runFor(2.0);
    timeFrames(state, w, [](benchkit::FrameRecord&) {});
}
BENCHMARK(FrameWithoutCreatures)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
