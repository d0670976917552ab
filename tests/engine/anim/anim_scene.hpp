#pragma once
// A model with one animated part "Arm", a component that hears its clips'
// events, and builders for the clips the tests play.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"

namespace animtest {

// A clip that moves "Arm" along x from `from` to `to` over its length, with
// events by method name at the times given.
inline std::shared_ptr<engine::AnimationClip> slide(std::string name, float length, float from, float to,
                                                    std::vector<std::pair<float, std::string>> events = {},
                                                    engine::WrapMode wrap = engine::WrapMode::Once) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->wrapMode = wrap;
    engine::PartTrack arm;
    arm.path = "Arm";
    arm.position = {{0, {from, 0, 0}}, {length, {to, 0, 0}}};
    clip->tracks.push_back(arm);
    for (auto& [time, method] : events) clip->events.push_back({time, method});
    return clip;
}

using Heard = std::vector<std::pair<std::uint64_t, std::string>>;

// Hears events: each call is written down with the frame it came in, in a
// list that outlives the model.
struct Listener : engine::Component {
    Heard* heard = nullptr;
    void note(const char* method) { heard->emplace_back(world().time().frameCount, method); }
    void Hit() { note("Hit"); }
    void Step() { note("Step"); }
    void Hide() {
        note("Hide");
        gameObject().setActive(false);
    }
    void Die() {
        note("Die");
        world().destroy(gameObject());
    }
    // Starts the animator's state over from its beginning.
    void Rewind() {
        note("Rewind");
        auto* animator = gameObject().getComponent<engine::Animator>();
        animator->play(animator->currentState(), 0);
    }
    void describeMethods(engine::MethodTable& m) const override {
        m.add("Hit", &Listener::Hit).add("Step", &Listener::Step).add("Hide", &Listener::Hide).add("Die", &Listener::Die);
        m.add("Rewind", &Listener::Rewind);
    }
};

struct Model {
    explicit Model(engine::World& world) : object(world.createObject("Model")) {
        arm = &object.createChild("Arm");
        object.addComponent<Listener>().heard = &heard;
    }
    float armX() const { return arm->transform().localPosition().x; }

    Heard heard;
    engine::GameObject& object;
    engine::GameObject* arm = nullptr;
};

// A controller whose states play the clips given, entered at the first.
inline engine::AnimatorControllerPtr controllerOf(std::string name, std::vector<engine::AnimationClipPtr> clips,
                                                  float entryTime = 0) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = std::move(name);
    for (auto& clip : clips) c->states.push_back({clip->name, clip});
    c->entryTime = entryTime;
    return c;
}

}  // namespace animtest
