// One headless frame of 200 animated figures of 12 parts each, every part
// keyed in position and rotation, with footstep events twice a second: all
// playing named clips, or all run by state machines that cross-fade between
// walking and running every second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"

using namespace engine;

namespace {

constexpr int kFigures = 200;
constexpr int kParts = 12;

struct Feet : Component {
    int steps = 0;
    void Step() { ++steps; }
    void describeMethods(MethodTable& m) const override { m.add("Step", &Feet::Step); }
};

AnimationClipPtr gait(std::string name, float length, float swing) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->wrapMode = WrapMode::Loop;
    for (int p = 0; p < kParts; ++p) {
        PartTrack track;
        track.path = "Part" + std::to_string(p);
        for (int k = 0; k <= 4; ++k) {
            const float t = length * static_cast<float>(k) / 4;
            const float s = (k % 2 == 0 ? 1.0f : -1.0f) * swing;
            track.position.push_back({t, {0, static_cast<float>(p) * 0.1f + s * 0.01f, 0}});
            track.rotation.push_back({t, Quat::euler(s * static_cast<float>(p % 3), s, 0)});
        }
        clip->tracks.push_back(std::move(track));
    }
    clip->events = {{length * 0.25f, "Step"}, {length * 0.75f, "Step"}};
    return clip;
}

GameObject& figure(World& world, int i) {
    GameObject& root = world.createObject("Figure" + std::to_string(i));
    for (int p = 0; p < kParts; ++p) root.createChild("Part" + std::to_string(p));
    root.addComponent<Feet>();
    return root;
}

void report(benchmark::State& state) {
    state.counters["figures"] = kFigures;
    state.counters["parts"] = kFigures * kParts;
}

void BM_NamedClipFigures(benchmark::State& state) {
    World world;
    AnimationClipPtr walk = gait("Walk", 1.0f, 20);
    for (int i = 0; i < kFigures; ++i) {
        auto& animation = figure(world, i).addComponent<Animation>();
        animation.addClip(walk);
        // Different paces, so the figures do not all step in the same frame.
        animation.state("Walk")->speed = 0.8f + 0.002f * static_cast<float>(i);
        animation.play("Walk");
    }
    world.runFrames(10);
    for (auto _ : state) world.step(World::kHeadlessStep);
    report(state);
}
BENCHMARK(BM_NamedClipFigures)->Unit(benchmark::kMicrosecond);

void BM_StateMachineFiguresCrossFading(benchmark::State& state) {
    World world;
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Figure";
    controller->states = {{"Walk", gait("Walk", 1.0f, 20)}, {"Run", gait("Run", 0.6f, 35)}};
    std::vector<Animator*> animators;
    for (int i = 0; i < kFigures; ++i) {
        auto& animator = figure(world, i).addComponent<Animator>();
        animator.setController(controller);
        animators.push_back(&animator);
    }
    world.runFrames(10);
    int frame = 0;
    for (auto _ : state) {
        // Every second each figure changes gait, a fifth of them in any one frame, fading over 0.3 of the state.
        if (frame % 10 == 0) {
            for (int i = (frame / 10) % 5; i < kFigures; i += 5) {
                Animator& a = *animators[static_cast<std::size_t>(i)];
                a.crossFade(a.currentState() == "Walk" ? "Run" : "Walk", 0.3f);
            }
        }
        ++frame;
        world.step(World::kHeadlessStep);
    }
    report(state);
}
BENCHMARK(BM_StateMachineFiguresCrossFading)->Unit(benchmark::kMicrosecond);

}  // namespace
