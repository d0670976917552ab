// Levers: the flip between the two stops with its sound and hooks, the quiet
// SetAngle, the clamp, and the pointing volume that aims with the screen centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/lever.hpp"
#include "devices/lever_ray.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "testkit/world/world_scene.hpp"
#include <functional>

namespace devices {
namespace {

using namespace testkit;
using engine::Vec3;

struct LeverScene : worldtest::Scene {
    LeverScene() {
        sounds().LeverSFX = worldtest::clip("LeverFlip");
        addHub();
        addPlayer({0, 0, 0});
        world.runFrames(1);
    }
    // The settings are applied to the template, so the instance has them from the moment it is
    // made. An empty function leaves the lever at its defaults. The box collider gives the aiming
    // tests something to hit.
    Lever& lever(const std::function<void(Lever&)>& set = {}) {
        auto templ = engine::makeTemplate("Lever", [set](engine::GameObject& root) {
            auto& l = root.addComponent<Lever>();
            root.addComponent<engine::BoxCollider>().setSize({0.2f, 0.6f, 0.2f});
            if (set) set(l);
        });
        return *world.instantiate(templ).getComponent<Lever>();
    }
    // Counts starts by clip name, so tests should run a frame after flipping before they read it.
    std::size_t flipSounds() { return startTimesOf("LeverFlip").size(); }
};

TEST(Lever, FlipsBetweenItsStopsAndTellsTheRoomsOfItsFlags) {
    LeverScene s;
    auto& computer = s.world.createObject("room079").addComponent<FakeComputerRoom>();
    Lever& lever = s.lever([](Lever& l) {
        l.ccont = true;
        l.zev895 = true;
    });
    std::vector<float> angles;
    // From 0 the flips go to 90, -90 and 90 again: a lever that is not at its maximum goes there,
    // otherwise to the minimum. The video flag is on at 90, whereas the computer room is told
    // false at 90 and true at -90.
    for (int flip = 0; flip < 3; ++flip) {
        lever.Use();
        angles.push_back(lever.rotationX);
        EXPECT_EQ(s.hub->zev895video, lever.rotationX == 90) << flip;
    }
    EXPECT_EQ(angles, (std::vector<float>{90, -90, 90}));
    EXPECT_EQ(computer.states, (std::vector<bool>{false, true, false}));
    s.world.runFrames(1);
    EXPECT_EQ(s.flipSounds(), 3u);
    EXPECT_LT(engine::angleBetween(lever.transform().localRotation(), engine::Quat::euler({90, 0, 0})), 1e-3f);
}

TEST(Lever, SetAngleIsQuietAndUnclampedAndTheNextFlipGoesToTheMaximum) {
    LeverScene s;
    auto& servers = s.world.createObject("room2servers").addComponent<FakeServerRoom>();
    Lever& lever = s.lever([&](Lever& l) {
        l.room2servers = &servers;
        l.zev895 = true;
    });
    // Given a known value first, so the check after SetAngle shows that the flag was left alone.
    s.hub->zev895video = false;
    lever.SetAngle(120);
    EXPECT_EQ(lever.rotationX, 120);
    EXPECT_EQ(servers.uses, 0);
    EXPECT_FALSE(s.hub->zev895video);
    s.world.runFrames(1);
    EXPECT_EQ(s.flipSounds(), 0u);
    // The rotation is compared as an angle with a small tolerance, so rounding in the quaternions
    // does not matter.
    lever.SetAngle(-90);
    EXPECT_LT(engine::angleBetween(lever.transform().localRotation(), engine::Quat::euler({-90, 0, 0})), 1e-3f);
    // Back to an angle beyond both stops. The flip that follows is the single call the servers
    // receive, as neither SetAngle reached them.
    lever.SetAngle(120);
    lever.Use();
    EXPECT_EQ(lever.rotationX, 90) << "120 is not the maximum: the flip goes to it";
    EXPECT_EQ(servers.uses, 1);
}

TEST(Lever, ClampAngleWrapsOnceThenLimits) {
    struct Case {
        float angle, result;
    };
    // One turn at most is taken off: 400 becomes 40, but 800 becomes 440 and is cut to 90. Exactly
    // 360 is not wrapped, or the result would be 0 instead of 90.
    for (Case c : {Case{400, 40}, Case{-400, -40}, Case{800, 90}, Case{-800, -90}, Case{45, 45}, Case{360, 90}}) {
        EXPECT_EQ(Lever::ClampAngle(c.angle, -90, 90), c.result) << c.angle;
    }
}

// Every hook of a lever that drives them all, in the order they are called.
std::vector<std::string> calls;
// This and the fakes below append a word to the shared list when called, so their order across
// different rooms can be compared as one sequence.
struct Servers : engine::Component, events::Room2serversService {
    void UseLever() override { calls.push_back("servers"); }
};
struct Room106 : engine::Component, creatures::ZEV106RoomService {
    void UseLever(int id) override { calls.push_back("106:" + std::to_string(id)); }
};
struct Room049 : engine::Component, events::Room049Service {
    void useLever() override { calls.push_back("049"); }
};
struct Lockdown : engine::Component, events::Room2slService {
    void UseLever() override { calls.push_back("sl"); }
};
struct Computer : engine::Component, story::Room079Service {
    // Keeps the argument in the word, because the two flips of the test must send opposite values.
    void ChangeRDState(bool on) override { calls.push_back(on ? "rdc on" : "rdc off"); }
};
struct Storage : engine::Component, events::Room3storageService {
    void OpenDoor() override { calls.push_back("storage"); }
};

TEST(Lever, RunsEveryHookInItsOrderAndSkipsRemovedRooms) {
    LeverScene s;
    // The list is a namespace variable and outlives a test, so it is emptied before each sequence
    // that is compared.
    calls.clear();
    auto& rooms = s.world.createObject("Rooms");
    auto& servers = rooms.addComponent<Servers>();
    auto& room106 = rooms.addComponent<Room106>();
    auto& room049 = rooms.addComponent<Room049>();
    auto& lockdown = rooms.addComponent<Lockdown>();
    // Unlike the other rooms this one is not handed to the lever: with ccont set, the lever finds
    // it by itself.
    rooms.addComponent<Computer>();
    // Has an object of its own, so that it can be destroyed without taking the other rooms along.
    auto& storage = s.world.createObject("Storage").addComponent<Storage>();
    Lever& lever = s.lever([&](Lever& l) {
        l.room2servers = &servers;
        l.room106 = &room106;
        l.room049 = &room049;
        l.room2sl = &lockdown;
        l.room3storage = &storage;
        l.ZEV106LeverID = 1;
        l.ccont = true;
    });
    lever.Use();
    EXPECT_EQ(calls, (std::vector<std::string>{"servers", "106:1", "049", "sl", "rdc off", "storage"}));
    calls.clear();
    s.world.destroy(storage.gameObject());
    // Lets the removal take effect before the next flip. The lever was given this room and must
    // now skip it, while the five hooks before it still run.
    s.world.runFrames(1);
    lever.Use();
    EXPECT_EQ(calls, (std::vector<std::string>{"servers", "106:1", "049", "sl", "rdc on"}));
}

TEST(Lever, ALeverARoomSwitchedOffCannotBeFlipped) {
    LeverScene s;
    Lever& lever = s.lever();
    lever.setEnabled(false);
    // An enabled lever would go from 0 to 90 here.
    lever.Use();
    EXPECT_EQ(lever.rotationX, 0);
}

// The player in a pointing volume with the camera at eye height looking along +z.
struct AimScene : LeverScene {
    FakeHandIcon* hand = nullptr;
    // Member initialisers run after the base scene's constructor and before the body below, so the
    // input system exists before the first LeverRay is added.
    engine::Input* input = &world.addSystem<engine::Input>();
    Lever* handle = nullptr;
    engine::Camera* camera = nullptr;

    AimScene() {
        auto& icon = world.createObject("HandSymbol");
        icon.setTag("handsymbol");
        hand = &icon.addComponent<FakeHandIcon>();
        player.object->addComponent<engine::CharacterController>();
        // A child of the player, so turning the player in look() also turns the view. At 0.7 it is
        // level with the lever, whose middle therefore lies on the view's centre line.
        auto& eye = world.createObject("MainCamera", &player.object->transform());
        eye.setTag("MainCamera");
        eye.transform().setLocalPosition({0, 0.7f, 0});
        camera = &eye.addComponent<engine::Camera>();
        handle = &lever();
        handle->transform().setPosition({0, 0.7f, 2});
        auto& wall = world.createObject("Wall");
        wall.transform().setPosition({3, 0.7f, 0});
        wall.addComponent<engine::BoxCollider>().setSize({0.2f, 3, 3});
        // The volume reaches 2 to each side of the origin, so the player stands inside it from the
        // start. The wall at x = 3 is outside it.
        addVolume("LeverRay", {0, 1, 0});
        world.runFrames(1);
    }
    void addVolume(const char* name, engine::Vec3 at) {
        auto& volume = world.createObject(name);
        volume.transform().setPosition(at);
        auto& box = volume.addComponent<engine::BoxCollider>();
        box.setIsTrigger(true);
        box.setSize({4, 3, 4});
        volume.addComponent<LeverRay>();
    }
    void look(float yaw) { player.object->transform().setRotation(engine::Quat::euler({0, yaw, 0})); }
    // Takes two frames: one with the button newly down and one with it released. Without the
    // second, the next tap would not count as a new press.
    void tap() {
        input->pressMouseButton(0);
        world.runFrames(1);
        input->releaseMouseButton(0);
        world.runFrames(1);
    }
};

TEST(LeverRay, ATapFlipsTheLeverTheIconMarkedAFrameBefore) {
    AimScene s;
    s.look(90);  // at the wall
    s.world.runFrames(2);
    EXPECT_FALSE(s.hand->objectToFollow);
    s.look(0);
    // The view has only just turned to the lever, so the press meets an icon that is still empty.
    // The frames of this tap then put the icon on the lever, and the next tap flips it.
    s.tap();  // the icon was not on the lever when the tap came down
    EXPECT_EQ(s.handle->rotationX, 0);
    EXPECT_EQ(s.hand->objectToFollow.get(), &s.handle->gameObject());
    s.tap();
    EXPECT_EQ(s.handle->rotationX, 90);

    s.look(90);
    s.world.runFrames(1);
    EXPECT_FALSE(s.hand->objectToFollow) << "a wall clears the icon";
    s.look(0);
    s.world.runFrames(1);
    s.look(180);  // an open view hits nothing: the icon stays, and a tap still flips
    s.world.runFrames(1);
    EXPECT_EQ(s.hand->objectToFollow.get(), &s.handle->gameObject());
    s.tap();
    EXPECT_EQ(s.handle->rotationX, -90);

    s.player.object->transform().setPosition({0, 0, -10});  // out of the volume
    s.world.runFrames(2);
    EXPECT_FALSE(s.hand->objectToFollow);
    s.look(0);
    // The icon alone would be enough for a flip inside a volume. Here the player stands at z =
    // -10, so the angle must stay at -90.
    s.hand->objectToFollow = &s.handle->gameObject();  // another icon owner left it there
    s.tap();
    EXPECT_EQ(s.handle->rotationX, -90) << "outside every volume a tap flips nothing";
}

TEST(LeverRay, OneTapInTwoOverlappingVolumesFlipsTheMarkedLeverOnce) {
    AimScene s;
    s.addVolume("LeverRay2", {1, 1, 0});  // a second lever's volume beside the first, as two levers side by side have
    s.look(0);
    // The second volume spans x from -1 to 3 and so holds the player too. If both volumes acted on
    // one press, the lever would go to 90 and straight on to -90, which the check after the first
    // tap would catch.
    s.world.runFrames(2);
    ASSERT_EQ(s.hand->objectToFollow.get(), &s.handle->gameObject());
    s.tap();
    EXPECT_EQ(s.handle->rotationX, 90);
    s.tap();
    EXPECT_EQ(s.handle->rotationX, -90);
}

}  // namespace
}  // namespace devices
