#pragma once
// A play scene for door tests: the hub with its pop-up line and button clips,
// the player far off, the hand icon, and doors placed from the fixture template.
#include <string_view>

#include "testkit/devices/door_fixture.hpp"
#include "testkit/events/fake_events.hpp"
#include "testkit/world/world_scene.hpp"

namespace devices::fixture {

using HandIcon = testkit::FakeHandIcon;

struct DoorScene : worldtest::Scene {
    engine::TemplatePtr templ = doorTemplate();
    HandIcon* hand = nullptr;

    DoorScene() {
        sounds().ButtonUse = worldtest::clip("ButtonUse");
        sounds().KeyCardUse = worldtest::clip("KeyCardUse");
        sounds().KeyCardFailed = worldtest::clip("KeyCardFailed");
        sounds().HorrorSFX = {worldtest::clip("Horror6"), worldtest::clip("Horror7"), worldtest::clip("Horror16")};
        addHub();
        addPlayer({0, 0, 30});
        auto& icon = world.createObject("HandSymbol");
        icon.setTag("handsymbol");
        hand = &icon.addComponent<HandIcon>();
        world.runFrames(1);  // the hub binds its clips when it starts
    }
    DoorScript& addDoor(engine::Vec3 at, int number = 1) { return placeDoor(world, templ, at, number); }
};

}  // namespace devices::fixture
