// The generated doors and the player template in a small scene: doors open
// and shut when toggled and turn to scenery when no partner meets them; the
// player stands on a room's floor at its spawn and is stopped by its walls.
#include <gtest/gtest.h>

#include <cmath>

#include "testkit/builtin/builtin_fixture.hpp"
#include "builtin/doors/door_template.hpp"
#include "customrooms/level_object.hpp"
#include "devices/door_script.hpp"
#include "devices/testhand.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/nav_mesh_obstacle.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/renderers.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/room_templates.hpp"
#include "devices/api/devices_services.hpp"

namespace builtin {
namespace {

// Gives each test its own world that starts with just the RoomTemplates hub, whose door1 and door2
// names match the controllers of the two generated doors.
class DoorsAndPlayer : public ::testing::Test {
protected:
    // Doors tell their kind, and so their obstacle, by the hub's controllers, as in the game.
    DoorsAndPlayer() {
        auto& hub = world.createObject("RoomTemplates").addComponent<world::RoomTemplates>();
        hub.door1 = "Door1";
        hub.door2 = "Door2";
    }
    // Transforms are synced into physics first, so the ray meets colliders where the objects stand
    // now, even when no step has run since they were placed. An empty result means nothing was hit
    // within the length.
    std::optional<engine::RaycastHit> ray(engine::Vec3 from, engine::Vec3 direction, float length) {
        engine::physics(world).syncTransforms();
        return engine::physics(world).raycast({from, direction}, length);
    }
    engine::World world;
};

// Runs one sequence on both doors: check the parts, then shut, open and shut again, judging the
// doorway by a ray through it and not by the door's own state.
TEST_F(DoorsAndPlayer, DoorsOpenAndShutWhenToggled) {
    const BuiltinSet& set = testing::templatesOnly();
    struct Door {
        engine::TemplatePtr templ;
        const char* controller;
    };
    for (const Door& d : {Door{set.door1(), "Door1"}, Door{set.door2(), "Door2"}}) {
        SCOPED_TRACE(d.templ->name);
        engine::GameObject& door = world.instantiate(d.templ, {0, 0, 0}, engine::Quat::identity());
        auto* record = door.getComponent<devices::DoorScript>();
        ASSERT_TRUE(record);
        const auto* animation = door.getComponent<engine::Animator>();
        ASSERT_TRUE(animation);
        EXPECT_EQ(animation->controllerName(), d.controller);
        EXPECT_TRUE(record->aud2);
        EXPECT_TRUE(door.getComponent<engine::AudioSource>());
        const auto* obstacle = door.getComponent<engine::NavMeshObstacle>();
        ASSERT_TRUE(obstacle);
        EXPECT_EQ(obstacle->size(), (engine::Vec3{0.25f, 0.45f, 0.2f}));  // the door's own units
        int buttons = 0;
        for (engine::Transform* child : door.transform().children()) {
            // Children without Button in their name are skipped, and the count after the loop
            // makes sure that these checks ran on exactly two.
            if (!engine::text::contains(child->gameObject().name(), "Button")) continue;
            ++buttons;
            auto* point = child->gameObject().getComponent<devices::testhand>();
            ASSERT_TRUE(point);
            // A button must point at the record of this very copy, or pressing it would work some
            // other door.
            EXPECT_EQ(point->door.get(), record);
            ASSERT_TRUE(child->gameObject().transform().find("Mesh1"));
        }
        EXPECT_EQ(buttons, 2);

        // The ray starts 3 units in front of the door at height 1.2 and is 6 long, so it runs from
        // z = -3 to z = 3 and crosses the door at z = 0.
        const engine::Vec3 approach{0, 1.2f, -3}, through{0, 0, 1};
        auto shut = ray(approach, through, 6);
        ASSERT_TRUE(shut) << "a shut door lets a ray through";
        EXPECT_TRUE(shut->gameObject->name() == "Door1" || shut->gameObject->name() == "Door2")
            << shut->gameObject->name();
        record->UseDoor(true);
        world.runFor(2.0);
        EXPECT_FALSE(ray(approach, through, 6)) << "the open doorway is blocked";
        record->UseDoor(true);
        world.runFor(2.0);
        EXPECT_TRUE(ray(approach, through, 6)) << "the door did not shut again";
        // The first door must be gone before the second is placed at the same spot, or its leaves
        // would answer the second door's rays. The frame lets the destruction take effect.
        world.destroy(door);
        world.runFrames(1);
    }
}

TEST_F(DoorsAndPlayer, AGeneratedDoorWithNoPartnerStaysAsDeadScenery) {
    const BuiltinSet& set = testing::templatesOnly();
    engine::GameObject& door = world.instantiate(set.door1(), {0, 0, 0}, engine::Quat::identity());
    auto* record = door.getComponent<devices::DoorScript>();
    // The flag is set by hand and CDG starts the check for a partner; the 1.2 seconds that follow
    // give it time to finish. This is the one door in the world, so no partner can be found and
    // the record is removed.
    record->DoorGeneration = true;
    record->CDG();
    world.runFor(1.2);
    EXPECT_FALSE(door.getComponent<devices::DoorScript>());
    for (auto* button : door.getComponentsInChildren<devices::testhand>(true)) EXPECT_FALSE(button->door);
    int dead = 0;
    // Passing true includes inactive objects. Without it the switched-off Mesh1 faces would not be
    // visited and their check would be skipped.
    for (auto* r : door.getComponentsInChildren<engine::MeshRenderer>(true)) {
        if (r->gameObject().name() == "Mesh1") {
            EXPECT_FALSE(r->gameObject().activeSelf());
        }
        if (r->gameObject().name() == "Mesh2" && r->enabled()) ++dead;
    }
    EXPECT_EQ(dead, 2) << "both buttons show their dead face";
    EXPECT_TRUE(ray({0, 1.2f, -3}, {0, 0, 1}, 6)) << "the dead door still closes its opening";
}

TEST_F(DoorsAndPlayer, ThePlayerStandsAtItsSpawnAndIsStoppedByWalls) {
    const BuiltinSet& set = testing::templatesOnly();
    engine::TemplatePtr start;
    for (const auto& t : set.rooms())
        if (t->name == "start") start = t;
    ASSERT_TRUE(start);
    world.instantiate(start, {0, 0, 0}, engine::Quat::identity());
    engine::GameObject* spawn = world.findWithTag("playerspawn");
    ASSERT_TRUE(spawn);
    // The player takes its pose from the object tagged playerspawn, so the room has to be in the
    // world first.
    engine::GameObject& player =
        world.instantiate(set.player(), spawn->transform().position(), spawn->transform().rotation());
    EXPECT_EQ(player.name(), "FPSController");  // its saved identity gives it back its template's name
    EXPECT_TRUE(player.compareTag("Player"));
    EXPECT_TRUE(player.getComponent<customrooms::LevelObject>());
    auto* culling = player.getComponent<world::Enable_Disable>();
    ASSERT_TRUE(culling);
    EXPECT_FALSE(culling->enabled());
    engine::GameObject* second = world.findWithTag("SecondPlayerPoint");
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->transform().isChildOf(player.transform()));
    EXPECT_TRUE(second->getComponent<engine::Collider>());
    engine::Camera* camera = engine::Camera::main(world);
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->transform().isChildOf(player.transform()));
    EXPECT_TRUE(camera->gameObject().getComponent<engine::AudioListener>());
    EXPECT_TRUE(camera->gameObject().getComponent<engine::ColorCurvesEffect>()) << "the colours night vision drives";

    auto* controller = player.getComponent<engine::CharacterController>();
    ASSERT_TRUE(controller);
    world.runFrames(1);
    // The downward move of 2 presses the player onto the floor, and the grounded state is read
    // straight after it.
    controller->move({0, -2, 0});
    EXPECT_TRUE(controller->isGrounded());
    // The transform sits at the middle of the body, so the feet are half the height below it. They
    // may be 0.1 off the floor, and the camera must be about 1.65 above them.
    const float feet = player.transform().position().y - controller->height() / 2;
    EXPECT_NEAR(feet, 0.0f, 0.1f);
    EXPECT_NEAR(camera->transform().position().y - feet, 1.65f, 0.1f);

    // The spawn looks down the corridor towards the door; behind it is the hall's back wall.
    const float startZ = player.transform().position().z;
    // Forty moves of 0.5 would cover 20 units with nothing in the way. Ending more than 3 units on
    // shows that the player can walk, and ending short of z = 9 shows that it was stopped. The
    // small downward part keeps it pressed to the floor.
    for (int i = 0; i < 40; ++i) controller->move({0, -0.1f, 0.5f});
    EXPECT_GT(player.transform().position().z, startZ + 3);
    EXPECT_LT(player.transform().position().z, 9.0f) << "walked through the hall's back wall";
}

}  // namespace
}  // namespace builtin
