// The storage room whose levers open its door once.
#include <gtest/gtest.h>

#include "devices/door_script.hpp"
#include "devices/lever.hpp"
#include "engine/physics/collider.hpp"
#include "event_scene.hpp"
#include "events/room3storage.hpp"

namespace {

// A room with two levers and two doors, of which only the one near the door point may react.
struct StorageRoom : eventtest::Scene {
    explicit StorageRoom(bool doorOpen) : Scene("room3storage") {
        door = &world.createObject("Door").addComponent<devices::DoorScript>();
        door->transform().setPosition({4, 0, -10});
        door->opened = doorOpen;
        // A decoy. The door point at (4, 0, -9) is one unit from the right door and about 19 from
        // this one, so a script that took the wrong door would leave the tested one shut.
        world.createObject("FarDoor").addComponent<devices::DoorScript>().transform().setPosition({0, 0, 10});
        for (const char* name : {"StorageLever", "StorageLever2"}) {
            engine::GameObject& handle = room->createChild(name).createChild("Handle");
            handle.addComponent<engine::BoxCollider>();
            levers.push_back(&handle.addComponent<devices::Lever>());
        }
        engine::GameObject& host = room->createChild("room3storage");
        host.createChild("DoorPoint").transform().setPosition({4, 0, -9});
        events::room3storage::script().fit(host, *room);
        world.runFrames(1);
    }
    devices::DoorScript* door = nullptr;
    std::vector<devices::Lever*> levers;
};

// Runs four cases, each lever with the door shut and open. An open door matters because a plain
// toggle would close it.
TEST(StorageLeverRoom, TheFirstUseOfAnyLeverOpensTheDoorAndTakesEveryLeverOutOfPlay) {
    for (bool doorOpen : {false, true}) {
        for (std::size_t used : {0u, 1u}) {
            SCOPED_TRACE(doorOpen);
            SCOPED_TRACE(used);
            StorageRoom r(doorOpen);
            r.levers[used]->Use();
            EXPECT_TRUE(r.door->opened) << "opened, or left open";
            for (devices::Lever* lever : r.levers) {
                EXPECT_FALSE(lever->enabled());
                EXPECT_FALSE(lever->gameObject().getComponent<engine::BoxCollider>()->enabled()) << "no longer aimed at";
                // Switching a lever off is not enough, since it can be switched on again from
                // outside. The unchanged angle shows that its use is blocked separately.
                lever->setEnabled(true);  // as the culling's pass does near the player
                const float angle = lever->rotationX;
                lever->Use();
                EXPECT_EQ(lever->rotationX, angle) << "still out of play";
            }
            EXPECT_TRUE(r.door->opened) << "a dead lever does not shut the door again";
        }
    }
}

}  // namespace
