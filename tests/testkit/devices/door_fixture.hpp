#pragma once
// A generated door like the built-in ones: a button part holding the "Mesh1"
// light and a frame, a button point wired to the door, the button's source,
// the door's own source, and an animator whose states slide the leaf from x 0
// (shut) to 1 (open) in a second.
#include "devices/door_script.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/renderers.hpp"
#include "devices/testhand.hpp"

namespace devices::fixture {

inline engine::AnimatorControllerPtr leafController(const char* controller = "Door1") {
    auto slide = [](const char* name, float from, float to) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->tracks.push_back({"Leaf", {{0, {from, 0, 0}}, {1, {to, 0, 0}}}, {}, {}});
        return clip;
    };
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = controller;
    c->states = {{DoorScript::kOpenState, slide("Open", 0, 1)}, {DoorScript::kCloseState, slide("Close", 1, 0)}};
    c->entryState = DoorScript::kCloseState;
    c->entryTime = 1;
    return c;
}

// With no controller the door has no animation at all.
inline engine::TemplatePtr doorTemplate(const char* name = "Door1", const char* controller = "Door1") {
    return engine::makeTemplate(name, [controller](engine::GameObject& root) {
        auto& door = root.addComponent<DoorScript>();
        root.addComponent<engine::AudioSource>();
        if (controller) root.addComponent<engine::Animator>().setController(leafController(controller));
        engine::GameObject& button = root.createChild("ButtonFront");
        button.createChild("Mesh1").addComponent<engine::MeshRenderer>();
        button.createChild("Frame").addComponent<engine::MeshRenderer>().setEnabled(false);
        door.aud2 = &button.addComponent<engine::AudioSource>();
        root.createChild("Leaf").addComponent<engine::MeshRenderer>();
        root.createChild("Button point").addComponent<testhand>().door = &door;
    });
}

inline DoorScript& placeDoor(engine::World& world, const engine::TemplatePtr& templ, engine::Vec3 at, int number) {
    auto& door = *world.instantiate(templ, at, engine::Quat::identity()).getComponent<DoorScript>();
    door.DoorGeneration = true;
    door.RandomForDoorGeneration = number;
    return door;
}

}  // namespace devices::fixture
