// The devices the built-in rooms describe come with their rooms, wired to one
// another as the devices expect.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "builtin/devices/device_description.hpp"
#include "builtin/rooms/room_description.hpp"
#include "content/lookup/load_sound.hpp"
#include "devices/camera_monitor.hpp"
#include "devices/door_script.hpp"
#include "devices/elevator.hpp"
#include "devices/gas_trigger.hpp"
#include "devices/lever.hpp"
#include "devices/lever_ray.hpp"
#include "devices/lockdown_monitor.hpp"
#include "devices/mtf_tesla.hpp"
#include "devices/tesla.hpp"
#include "devices/testhand.hpp"
#include "devices/zev294.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/graphic.hpp"
#include "testkit/builtin/builtin_fixture.hpp"

namespace builtin {
namespace {

// The name must match exactly, and the first template that has it is placed at the origin,
// unturned. The room lives in the caller's world, so the reference is good only as long as that
// world is.
engine::GameObject& place(engine::World& world, const std::string& name) {
    for (const auto& room : testing::templatesOnly().rooms())
        if (room->name == name) return world.instantiate(room, {0, 0, 0}, engine::Quat::identity());
    // ADD_FAILURE records the failure and carries on, since an ASSERT cannot be used in a function
    // that returns a value. The empty object below gives the caller a valid reference, and its
    // checks then fail on missing devices.
    ADD_FAILURE() << "no room " << name;
    return world.createObject("missing");
}

// A checkpoint's door: shut, with a card slot on each side and the loader of its siren.
void checkpointDoor(engine::GameObject& room, bool secondKind) {
    auto doors = room.getComponentsInChildren<devices::DoorScript>();
    // The ASSERT guards the access to the first element below. On failure it leaves only this
    // function, and the caller goes on.
    ASSERT_EQ(doors.size(), 1u);
    devices::DoorScript& door = *doors[0];
    EXPECT_TRUE(door.checkpoint);
    EXPECT_EQ(door.checkpoint2, secondKind);
    EXPECT_FALSE(door.opened);
    auto* loader = door.gameObject().getComponent<content::LoadSound>();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->type, content::LoadSoundKind::Checkpoint);
    // The search starts at the door's parent, so it also finds slots that stand beside the door
    // and not below it.
    auto slots = door.transform().parent()->gameObject().getComponentsInChildren<devices::testhand>();
    ASSERT_EQ(slots.size(), 2u);
    for (devices::testhand* slot : slots) {
        // A slot has to name this very door, and must be marked as one that takes a key.
        EXPECT_EQ(slot->door.get(), &door);
        EXPECT_TRUE(slot->key);
    }
    // For unit vectors the dot product is -1 when they point in opposite directions. The limit of
    // -0.99 lets the two slots be about 8 degrees off, while two slots facing the same way would
    // give 1 and fail.
    EXPECT_LT(engine::dot(slots[0]->transform().forward(), slots[1]->transform().forward()), -0.99f) << "one on each side";
    EXPECT_TRUE(door.aud2);
}

TEST(RoomDevices, TheDescribedDevicesStandInTheirRoomsWired) {
    // A case pairs a room with its own checks. The checks return nothing, so a failed ASSERT
    // inside one ends that room's checks and the loop moves on to the next room.
    struct Case {
        const char* room;
        std::function<void(engine::World&, engine::GameObject&)> check;
    };
    const Case cases[] = {
        {"coffin",
         [](engine::World&, engine::GameObject& room) {
             auto* lever = room.getComponentInChildren<devices::Lever>();
             ASSERT_TRUE(lever);
             EXPECT_TRUE(lever->zev895);
             EXPECT_EQ(lever->rotationX, 90) << "the feed is on when a game starts";
             EXPECT_TRUE(room.transform().find("CoffinLever/LeverRay")->gameObject().getComponent<devices::LeverRay>());
             auto* monitor = room.getComponentInChildren<devices::CameraMonitor>();
             ASSERT_TRUE(monitor && monitor->cam && monitor->screenRenderer);
             EXPECT_TRUE(monitor->cam->gameObject().compareTag("ZEV895CAM"));
             // The picture travels through one shared texture: the camera draws into cameraSprite
             // and the screen's material shows that same cameraSprite. If either end pointed
             // elsewhere, the screen would not show what the camera sees.
             EXPECT_EQ(monitor->cam->targetTexture, monitor->cameraSprite);
             EXPECT_EQ(monitor->cameraMaterial->mainTexture, monitor->cameraSprite);
             EXPECT_EQ(monitor->sprites.size(), 6u);
         }},
        {"room049",
         [](engine::World&, engine::GameObject& room) {
             auto elevators = room.getComponentsInChildren<devices::Elevator>();
             ASSERT_EQ(elevators.size(), 2u);
             for (devices::Elevator* e : elevators) {
                 ASSERT_TRUE(e->door1 && e->door2 && e->point1 && e->point2);
                 // The link has to hold both ways: the elevator knows its doors, and each door
                 // leads back to this elevator and not to the other one in the room.
                 EXPECT_EQ(e->door1->getElevator(), e);
                 EXPECT_EQ(e->door2->getElevator(), e);
                 // The elevator starts at the first door, so that one is open and the second is
                 // shut.
                 EXPECT_TRUE(e->door1->opened);
                 EXPECT_FALSE(e->door2->opened);
                 // The difference is signed: point1 must lie 24 units above point2, so swapping
                 // the two points fails as well.
                 EXPECT_NEAR(e->point1->transform().position().y - e->point2->transform().position().y, 24, 1e-3);
                 // In the door's own hierarchy, where whatever cuts a door's power looks for its buttons.
                 int floors[3] = {0, 0, 0};
                 // Buttons are tallied by elevFloor, which is used as an index and so must be 0, 1
                 // or 2. A button below one door but wired to another is not counted. Each
                 // elevator should reach four in all: two with floor 0, one with floor 1 and one
                 // with floor 2.
                 for (devices::DoorScript* d : {e->door1.get(), e->door2.get()})
                     for (auto* b : d->gameObject().getComponentsInChildren<devices::testhand>())
                         if (b->door.get() == d) ++floors[b->elevFloor];
                 EXPECT_EQ(floors[0], 2) << "a button inside each cabin";
                 EXPECT_EQ(floors[1], 1);
                 EXPECT_EQ(floors[2], 1);
             }
         }},
        {"room2cafeteria",
         [](engine::World& world, engine::GameObject& room) {
             auto* machine = room.getComponentInChildren<devices::ZEV294>();
             ASSERT_TRUE(machine);
             EXPECT_FALSE(machine->enabled()) << "closed until the player takes it";
             ASSERT_TRUE(machine->panel294 && machine->zev294input && machine->text);
             EXPECT_FALSE(machine->panel294->activeSelf());
             // The cup is looked for only after a frame has run, so the machine need not have it
             // at the moment the room is placed.
             world.runFrames(1);
             ASSERT_TRUE(machine->cup) << "a cup waits at the outlet";
             // The cup in the room is itself inactive, yet it must still serve as the source of
             // copies.
             EXPECT_FALSE(machine->cup->activeSelf());
             EXPECT_TRUE(world.instantiateCopy(*machine->cup, {}, engine::Quat::identity())) << "the machine can pour copies of it";
         }},
        {"room2_hcz_b",
         [](engine::World& world, engine::GameObject& room) {
             auto* gate = room.getComponentInChildren<devices::Tesla>();
             ASSERT_TRUE(gate && gate->killzone && gate->idle && gate->zev106Point);
             EXPECT_FALSE(gate->killzone->activeSelf());
             // The kill zone is switched off at this point; its component is read straight from
             // the object, which does not have to be active.
             EXPECT_TRUE(gate->killzone->getComponent<devices::TeslaKillZone>());
             auto* squad = room.getComponentInChildren<devices::MTFTesla>();
             ASSERT_TRUE(squad);
             EXPECT_EQ(squad->tesla.get(), gate);
             EXPECT_FALSE(squad->transform().isChildOf(gate->transform())) << "the squad's volume outlives the gate switched off";
             (void)world;
         }},
        {"room2gw_b", [](engine::World&, engine::GameObject& room) { EXPECT_TRUE(room.getComponentInChildren<devices::GasTrigger>()); }},
        {"checkpoint1",
         [](engine::World&, engine::GameObject& room) {
             auto* monitor = room.getComponentInChildren<devices::LockDownMonitor>();
             ASSERT_TRUE(monitor && monitor->m1 && monitor->m2 && monitor->clear);
             EXPECT_EQ(monitor->zone, 1);
             EXPECT_EQ(monitor->gameObject().name(), "LockDownMonitor") << "the culling leaves its pictures alone by this name";
             EXPECT_TRUE(monitor->m1->activeSelf());
             // The two checkpoints go through the same door checks and differ only in the flag
             // passed: false here, true for checkpoint2.
             checkpointDoor(room, false);
         }},
        {"checkpoint2", [](engine::World&, engine::GameObject& room) { checkpointDoor(room, true); }},
        {"room2ccont",
         [](engine::World&, engine::GameObject& room) {
             // The path is part of what is tested: the lever must sit on the object Handle
             // directly below RDC_ccont.
             auto* lever = room.transform().find("RDC_ccont/Handle")->gameObject().getComponent<devices::Lever>();
             ASSERT_TRUE(lever);
             EXPECT_TRUE(lever->ccont);
             EXPECT_TRUE(room.getComponentInChildren<devices::CameraMonitor>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        // Each case gets a world of its own, so devices and frames of one room cannot affect the
        // next.
        engine::World world;
        c.check(world, place(world, c.room));
    }
}

}  // namespace
}  // namespace builtin
