// A trip through the forest door of a generated facility: into the forest,
// the creature's head start and chase, back out through a forest exit, and a
// second trip on which the creature catches the player.
#include <gtest/gtest.h>

#include <algorithm>

#include "creatures/zev860_ai.hpp"
#include "facility_run.hpp"
#include "player/health.hpp"
#include "world/room_names.hpp"
#include "world/room_templates.hpp"

namespace {

using frontendtest::FacilityRun;

using engine::Vec3;

struct ForestTrip : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(game.contentError, "");
        game.startUp();
        ASSERT_TRUE(game.startNewGame("forest", "42"));
        game.waitForTap();
        ASSERT_TRUE(game.screen()->WaitForPlayer);
        game.tap();
        game.holdTheStatue();
        hub = game.world.findObjectOfType<world::RoomTemplates>();
        for (auto* door : game.world.findObjectsOfType<devices::DoorScript>(true))
            if (door->zev860door) (door->key == 1 ? entrance : door->key == 2 ? exit : other) = door;
        creature = game.world.findObjectOfType<creatures::ZEV860AI>(true);
        health = game.world.findObjectOfType<player::Health>();
        ASSERT_TRUE(hub && entrance && exit && other && creature && health);
    }
    // Through the entrance with the forest key in hand, as the door's button does it.
    void goIn() {
        game.player()->transform().setPosition(entrance->transform().position() + Vec3{-1.5f, 1, 0});
        game.world.runFrames(2);
        hub->UseKeyCard = -1;
        entrance->UseDoor(false);
        hub->UseKeyCard = 0;
        game.world.runFrames(3);
    }
    // Game time stands still once the player is dead, so the frames are counted too.
    void runFor(double seconds) {
        const double until = game.world.time().time + seconds;
        const int frames = static_cast<int>(seconds / engine::World::kHeadlessStep) + 10;
        for (int i = 0; i < frames && game.world.time().time < until; ++i) game.world.step(engine::World::kHeadlessStep);
    }

    FacilityRun game;
    world::RoomTemplates* hub = nullptr;
    devices::DoorScript *entrance = nullptr, *exit = nullptr, *other = nullptr;
    creatures::ZEV860AI* creature = nullptr;
    player::Health* health = nullptr;
};

TEST_F(ForestTrip, TheForestDoorLeadsIntoTheForestWhereTheCreatureHuntsAfterItsHeadStartAndAnExitLeadsBack) {
    runFor(7);  // the culling's first pass
    EXPECT_FALSE(creature->gameObject().activeInHierarchy()) << "the forest stands apart until the player comes";
    goIn();
    EXPECT_EQ(hub->roomName, world::rooms::kForest);
    ASSERT_TRUE(creature->gameObject().activeInHierarchy());
    const Vec3 spawn = creature->transform().position();
    runFor(creatures::ZEV860AI::kHeadStart - 0.5);
    EXPECT_FALSE(creature->running);
    EXPECT_LT(engine::distance(creature->transform().position(), spawn), 0.5f) << "it keeps to its spawn point";
    const float apart = engine::distance(creature->transform().position(), game.player()->transform().position());
    runFor(1);
    EXPECT_TRUE(creature->running);
    EXPECT_LT(engine::distance(creature->transform().position(), game.player()->transform().position()), apart - 1)
        << "it runs at the player over the forest's own ground";
    EXPECT_LT(health->Bloodloss, 100);

    // Out through the exit in the forest, back into the room of the forest door.
    game.player()->transform().setPosition(exit->transform().position() + Vec3{0, 1, 1.5f});
    exit->UseDoor(false);
    game.world.runFrames(3);
    EXPECT_EQ(hub->roomName, world::rooms::kForestExit);
    engine::GameObject* back = game.world.find("ZEV860Exit1");
    ASSERT_TRUE(back);
    EXPECT_LT(engine::distance(game.player()->transform().position(), back->transform().position()), 0.5f);
    runFor(7);  // the culling's next pass
    EXPECT_FALSE(creature->gameObject().activeInHierarchy());
    EXPECT_LT(health->Bloodloss, 100);
}

TEST_F(ForestTrip, EachTripGivesANewHeadStartAndAPlayerWhoStaysIsKilledByTheCreaturesStrike) {
    goIn();
    runFor(3);
    game.player()->transform().setPosition(other->transform().position() + Vec3{0, 1, -1.5f});
    other->UseDoor(false);
    game.world.runFrames(3);
    runFor(7);
    goIn();
    EXPECT_GT(creature->timer, creatures::ZEV860AI::kHeadStart - 0.5f) << "the head start begins again";
    EXPECT_FALSE(creature->running);
    runFor(creatures::ZEV860AI::kHeadStart + 10);
    EXPECT_GE(health->Bloodloss, 100) << "caught and struck";
}

}  // namespace
