// A whole new game over the built-in content, as a player starts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "devices/door_script.hpp"
#include "devices/testhand.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_world.hpp"
#include "facility_run.hpp"
#include "frontend/scenes/scripted_start.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"
#include "mapgen/cellgrid/rooms.hpp"
#include "player/first_person_controller.hpp"
#include "world/room_templates.hpp"

using frontendtest::FacilityRun;
using frontendtest::layout;

// Plays the game from the main menu to the running facility and checks what the player ends up
// with. A FacilityRun starts the menu, newGame types in a name and seed 42 and returns the status
// lines it saw, and tap dismisses the loading screen. That order matters, because player, doors
// and spawned rooms are looked up after generation has reached WaitForPlayer. One test compares
// two generations, one walks through a door by key presses alone, and one lets a scripted start
// take the place of those calls.
TEST(NewGame, SeedFortyTwoReachesPlayThroughEveryStageWithTheSameFacilityEachTime) {
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
        FacilityRun game;
        ASSERT_EQ(game.contentError, "");
        game.startUp();
        ASSERT_EQ(game.world.sceneName(), "MainMenu");
        const std::vector<std::string> seen = game.newGame("first run", "42");
        EXPECT_EQ(seen, (std::vector<std::string>{"Generating Map 0%: Spawning Rooms", "Generating Map 25%: Spawning NPC's",
                                                 "Generating Map 50%: Generating Navigation Mesh",
                                                 "Generating Map 75%: Spawning Doors", "Click on the screen to continue"}));
        ASSERT_TRUE(game.screen()->WaitForPlayer);
        EXPECT_EQ(game.world.findObjectOfType<mapgen::MapGenerator>()->randomSeed, 42);

        engine::GameObject* player = game.player();
        ASSERT_NE(player, nullptr);
        engine::GameObject* marker = game.world.findWithTag("playerspawn");
        ASSERT_NE(marker, nullptr);
        EXPECT_LT(engine::distance(player->transform().position(), marker->transform().position()), 0.05f);

        game.world.runFor(1.5);  // the doors' duplicate check has run
        const std::vector<std::string> facility = layout(game.world);
        EXPECT_GT(facility.size(), 50u);
        if (run == 0) {
            first = facility;
        } else {
            EXPECT_EQ(facility, first);
        }

        game.tap();
        EXPECT_FALSE(game.screen()->gameObject().activeSelf());
        EXPECT_TRUE(player->getComponent<player::FirstPersonController>()->enabled());
        EXPECT_TRUE(player->getComponent<engine::CharacterController>()->enabled());
    }
}

// Driven by simulated keys from here on: W up to the shut door, sideways to its button, E to open
// it, back sideways and W again. Positions are read afterwards and not set, so collisions and the
// door itself decide whether the walk succeeds.
TEST(NewGame, ThePlayerWalksOutOfTheStartRoomAndThroughItsDoorIntoTheNextRoom) {
    FacilityRun game;
    ASSERT_EQ(game.contentError, "");
    game.startUp();
    game.newGame("walk", "42");
    ASSERT_TRUE(game.screen()->WaitForPlayer);
    // Lets the doors' duplicate check finish before a door is picked and its pointer kept for the
    // rest of the walk.
    game.world.runFor(1.5);
    game.tap();
    engine::GameObject* player = game.player();
    ASSERT_NE(player, nullptr);
    const engine::Vec3 start = player->transform().position();
    const float floorHeight = start.y;

    // The start room's only way out is ahead, through the nearest door.
    devices::DoorScript* door = nullptr;
    // A linear search for the smallest distance; the strict comparison keeps the first door found
    // when two are equally near.
    for (devices::DoorScript* d : game.world.findObjectsOfType<devices::DoorScript>())
        if (!door || engine::distance(d->transform().position(), start) < engine::distance(door->transform().position(), start))
            door = d;
    ASSERT_NE(door, nullptr);
    // The seed's draws decide how each door starts; this walk begins at a shut one.
    if (door->opened) door->UseDoor(true);
    // This walk is about doors.
    game.holdTheStatue();
    // The door's position and the player's facing are copied once, so every later measurement
    // along the walk uses the same fixed point and axis.
    const engine::Vec3 doorAt = door->transform().position();
    const engine::Vec3 ahead = player->transform().forward();
    // A dot product of unit vectors above 0.99 puts the door within about 8 degrees of straight
    // ahead, so holding W alone is enough to reach it.
    ASSERT_GT(engine::dot((doorAt - start).normalized(), ahead), 0.99f);

    // Walking up to the shut door stops at it.
    game.input->pressKey(engine::KeyCode::W);
    game.world.runFrames(250);
    // Signed distance from the door along the walk: -0.6 is just in front of it and passes, 0.2
    // would mean the player went through the shut door, and -3 that the walk never got there.
    const float beforeDoor = engine::dot(player->transform().position() - doorAt, ahead);
    EXPECT_LT(beforeDoor, 0.0f);
    EXPECT_GT(beforeDoor, -1.0f);

    // Sidestepping to the button beside the door brings the hand to it; the use key opens the door.
    game.input->releaseKey(engine::KeyCode::W);
    // A door can have several buttons among its children; the one nearest to the player is the one
    // on the side they stand on.
    devices::testhand* button = nullptr;
    for (devices::testhand* b : door->gameObject().getComponentsInChildren<devices::testhand>())
        if (!button || engine::distance(b->transform().position(), player->transform().position()) <
                           engine::distance(button->transform().position(), player->transform().position()))
            button = b;
    ASSERT_NE(button, nullptr);
    auto* hub = game.world.findObjectOfType<world::RoomTemplates>();
    // The hand must be empty beforehand, otherwise finding the button in it later would not show
    // that the sidestep brought it there.
    EXPECT_FALSE(hub->usehand);
    const engine::Vec3 right = player->transform().right();
    // The offset to the button projected on the player's right: positive means D reaches it,
    // otherwise A.
    const bool toTheRight = engine::dot(button->transform().position() - player->transform().position(), right) > 0;
    game.input->pressKey(toTheRight ? engine::KeyCode::D : engine::KeyCode::A);
    // Stops on the first frame with something under the hand, so the player does not slide past
    // the button. The 300-step limit ends a failed search, which the assertion below then reports.
    for (int i = 0; i < 300 && !hub->usehand; ++i) game.world.step(engine::World::kHeadlessStep);
    game.input->releaseAll();
    ASSERT_EQ(hub->usehand.get(), &button->gameObject());
    game.input->pressKey(engine::KeyCode::E);
    game.world.step(engine::World::kHeadlessStep);
    game.input->releaseKey(engine::KeyCode::E);
    EXPECT_TRUE(door->opened);

    // Once it is open the walk goes on through it into the room behind.
    const engine::Vec3 side = player->transform().position();
    // The opposite key undoes the sidestep until the player is within 0.1 of the door's middle
    // line, measured along the same right vector.
    game.input->pressKey(toTheRight ? engine::KeyCode::A : engine::KeyCode::D);
    for (int i = 0; i < 300 && std::fabs(engine::dot(player->transform().position() - doorAt, right)) > 0.1f; ++i)
        game.world.step(engine::World::kHeadlessStep);
    game.input->releaseAll();
    // Guards against a return that barely moved, for example one blocked at once and left to run
    // out its 300 steps.
    EXPECT_GT(engine::distance(side, player->transform().position()), 0.5f);
    game.world.runFrames(150);
    game.input->pressKey(engine::KeyCode::W);
    // The extremes are tracked at every step, since a dip or a bump on the threshold would not
    // show in the final height.
    float lowest = floorHeight, highest = floorHeight;
    for (int i = 0; i < 200; ++i) {
        game.world.step(engine::World::kHeadlessStep);
        lowest = std::min(lowest, player->transform().position().y);
        highest = std::max(highest, player->transform().position().y);
    }
    EXPECT_GT(engine::dot(player->transform().position() - doorAt, ahead), 5.0f);
    EXPECT_NEAR(lowest, floorHeight, 0.05f);
    EXPECT_NEAR(highest, floorHeight, 0.05f);
    mapgen::Rooms* inside = nullptr;
    for (const auto& room : game.world.findObjectOfType<mapgen::MapGenerator>()->spawnedRooms) {
        const engine::Vec3 d = room->transform().position() - player->transform().position();
        // A player is inside a room when both horizontal offsets from its centre are under half a
        // cell; height is ignored.
        if (std::fabs(d.x) < mapgen::kCellSize / 2 && std::fabs(d.z) < mapgen::kCellSize / 2) inside = room.get();
    }
    ASSERT_NE(inside, nullptr);
    EXPECT_NE(inside->tag(), "start");
}

TEST(NewGame, AScriptedStartPlaysTheSameGameWithoutAPlayerAtTheControls) {
    // Without the tap the run must stop at the waiting screen; with it the screen must be gone.
    // Both expectations below are therefore simply the opposite of tap.
    for (bool tap : {false, true}) {
        FacilityRun game;
        ASSERT_EQ(game.contentError, "");
        // Added before startUp, so the script is already in the world when the menu starts. It has
        // removed its own object by the time the 4 seconds are over.
        frontend::addScriptedStart(game.world, "42", tap);
        game.startUp();
        game.world.runFor(4.0);
        ASSERT_EQ(game.world.sceneName(), "GRID_Generation") << tap;
        EXPECT_EQ(game.world.findObjectOfType<mapgen::MapGenerator>(true)->randomSeed, 42);
        auto* screen = game.screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->gameObject().activeSelf(), !tap);
        EXPECT_EQ(screen->WaitForPlayer, !tap);
        EXPECT_EQ(game.world.find("ScriptedStart"), nullptr);
    }
}
