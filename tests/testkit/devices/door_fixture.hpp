#pragma once
// A generated door like the built-in ones: a button part holding the "Mesh1"
// light and a frame, a button point wired to the door, and the button's source.
#include "devices/door_script.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/renderers.hpp"
#include "devices/testhand.hpp"

namespace devices::fixture {

inline engine::TemplatePtr doorTemplate(const char* name = "Door1") {
    return engine::makeTemplate(name, [](engine::GameObject& root) {
        auto& door = root.addComponent<DoorScript>();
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
