/*
 * Checks the door that opens behind the player's back, first over a fresh watch, then over one
 * restored from a saved state. Offices builds the door, its visible leaf, the camera and the
 * fitted script, and the tests then drive the world's clock and read the door, the sounds and
 * EventState. The camera has to draw before the event is activated, because the outcome hangs on
 * whether the door is in sight.
 */
#include <gtest/gtest.h>

#include "devices/door_script.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/render_services.hpp"
#include "engine/render/renderers.hpp"
#include "event_scene.hpp"
#include "events/room2poffices2.hpp"

namespace {

using eventtest::clip;
using eventtest::Scene;
using events::room2poffices2;

// The door stands 5 units ahead of a camera that looks at it or away.
struct Offices : Scene {
    Offices() : Scene("room2poffices2") {
        engine::addRenderServices(world);
        sounds().HorrorSFX = {clip("Horror4"), clip("Horror5")};
        engine::GameObject& doorObject = world.createObject("Door");
        doorObject.transform().setPosition({0, 1, 5});
        door = &doorObject.addComponent<devices::DoorScript>();
        doorObject.createChild("Leaf").addComponent<engine::MeshRenderer>().mesh = engine::makeBoxMesh({2, 2, 0.2f});
        eye = &world.createObject("Eye").addComponent<engine::Camera>();
        eye->transform().setPosition({0, 1, 0});
        addPart("DoorPoint", {0, 0, 5.5f});
        fit<room2poffices2>(room2poffices2::script());
        world.runFrames(2);  // the camera has drawn the door before the player walks in
    }
    void lookAway() { eye->transform().setRotation(engine::Quat::euler({0, 180, 0})); }
    devices::DoorScript* door = nullptr;
    engine::Camera* eye = nullptr;
};

TEST(OfficeDoorEvent, TheDoorOpensWithAStingAtTheFirstCheckThatFindsItUnseen) {
    Offices o;
    // The 16 s below take in the checks at 5, 10 and 15 s, all with the door in view. After that
    // 3.5 s reaches about 19.5 s, just short of the next check, and 1 s more passes it.
    o.activate();
    o.world.runFrames(2);
    EXPECT_EQ(o.lv->EventState, 1) << "the watch has begun";
    o.world.runFor(16);
    EXPECT_FALSE(o.door->opened) << "a door in sight stays as it is";
    EXPECT_EQ(o.starts("Horror5"), 0);
    // Checks that found the door in sight must leave the script in place, or there would be
    // nothing left to act at 20 s.
    ASSERT_NE(o.event->getComponent<room2poffices2>(), nullptr);

    o.lookAway();
    o.world.runFor(3.5);  // the check every 5 s comes at 20 s
    EXPECT_FALSE(o.door->opened);
    o.world.runFor(1);
    EXPECT_TRUE(o.door->opened);
    EXPECT_EQ(o.starts("Horror5"), 1) << "the sting, on the player";
    o.world.runFrames(1);
    EXPECT_EQ(o.world.find("Event"), nullptr) << "the event object is gone";
    EXPECT_EQ(o.lv->EventState, 1);
}

TEST(OfficeDoorEvent, ALoadedWatchOpensTheDoorSilentlyAndEnds) {
    // The open door is tried as well, since a script that flipped the door instead of opening it
    // would shut this one.
    for (bool alreadyOpen : {false, true}) {
        SCOPED_TRACE(alreadyOpen);
        Offices o;
        o.door->opened = alreadyOpen;
        o.lv->EventState = 1;
        o.activate();
        o.world.runFrames(1);
        EXPECT_TRUE(o.door->opened);
        EXPECT_TRUE(o.door->played) << "no opening sound";
        EXPECT_EQ(o.starts("Horror5"), 0);
        o.world.runFrames(1);
        EXPECT_EQ(o.world.find("Event"), nullptr);
    }
}

}  // namespace
