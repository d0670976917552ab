#pragma once
// A play scene for door tests: the hub with its pop-up line and button clips,
// the door sounds by kind and the hub's door controllers, the player far off,
// the hand icon, and doors placed from the fixture template.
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
        using worldtest::clip;
        sounds().OpenDoorSFX = {clip("DoorOpen1"), clip("DoorOpen2"), clip("DoorOpen3")};
        sounds().CloseDoorSFX = {clip("DoorClose1"), clip("DoorClose2"), clip("DoorClose3")};
        sounds().OpenDoor2SFX = {clip("Door2Open1")};
        sounds().CloseDoor2SFX = {clip("Door2Close1")};
        sounds().OpenBigDoorSFX = {clip("BigDoorOpen1")};
        sounds().CloseBigDoorSFX = {clip("BigDoorClose1")};
        sounds().OpenElevatorDoorSFX = {clip("ElevatorOpen1")};
        sounds().CloseElevatorDoorSFX = {clip("ElevatorClose1")};
        sounds().DoorCheckpoint = clip("DoorCheckpoint");
        sounds().WoodenDoorSFX = {clip("WoodenDoorBudge"), clip("WoodenDoorOpen"), clip("WoodenDoorClose")};
        addHub();
        hub->door1 = "Door1";
        hub->door2 = "Door2";
        hub->cont = "BigDoor";
        addPlayer({0, 0, 30});
        auto& icon = world.createObject("HandSymbol");
        icon.setTag("handsymbol");
        hand = &icon.addComponent<HandIcon>();
        world.runFrames(1);  // the hub binds its clips when it starts
    }
    DoorScript& addDoor(engine::Vec3 at, int number = 1) { return placeDoor(world, templ, at, number); }
};

}  // namespace devices::fixture
