// The second share of creatures in a generated facility: each is in the game,
// or comes into it when the player enters its room.
#include <gtest/gtest.h>

#include "creatures/zev008.hpp"
#include "creatures/zev066.hpp"
#include "creatures/zev372_ai.hpp"
#include "creatures/zev860_ai.hpp"
#include "creatures/zev939_ai.hpp"
#include "creatures/zev966_ai.hpp"
#include "devices/lever.hpp"
#include "facility_run.hpp"

namespace {

using frontendtest::FacilityRun;

struct CreatureRooms : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(game.contentError, "");
        game.startUp();
        ASSERT_TRUE(game.startNewGame("creatures", "42"));
        game.waitForTap();
        ASSERT_TRUE(game.screen()->WaitForPlayer);
        game.tap();
        game.holdTheStatue();
    }
    // The placed room of that name.
    engine::GameObject* room(std::string_view name) {
        for (auto* r : game.world.findObjectsOfType<mapgen::Rooms>(true))
            if (r->gameObject().name() == name || r->roomName == name) return &r->gameObject();
        return nullptr;
    }
    void walkInto(engine::GameObject& where) {
        game.player()->transform().setPosition(where.transform().position() + engine::Vec3{0, 1, 0});
        for (int i = 0; i < 10; ++i) game.world.step(engine::World::kHeadlessStep);
    }
    FacilityRun game;
};

TEST_F(CreatureRooms, EachCreatureOfTheFacilityIsPlacedWhereItLives) {
    auto* rolling = game.world.findObjectOfType<creatures::ZEV066>(true);
    ASSERT_TRUE(rolling);
    EXPECT_EQ(rolling->player.get(), game.player()) << "the spawner hands it the player";
    auto* chamber = game.world.findObjectOfType<creatures::ZEV008>(true);
    ASSERT_TRUE(chamber);
    EXPECT_EQ(chamber->gameObject().name(), creatures::ZEV008::kScriptName);
    EXPECT_TRUE(chamber->gameObject().getComponentInParent<mapgen::Rooms>()->gameObject().compareTag("008"));
    EXPECT_TRUE(chamber->door && chamber->zev008lever && chamber->scientist && chamber->teleportPoint);
    EXPECT_EQ(chamber->zev173points.size(), 2u);
    EXPECT_FLOAT_EQ(chamber->zev008lever->rotationX, creatures::ZEV008::kOpenAngle);
    const auto hunters = game.world.findObjectsOfType<creatures::ZEV939AI>(true);
    ASSERT_EQ(hunters.size(), 2u);
    for (auto* hunter : hunters) {
        EXPECT_EQ(hunter->waypoints.size(), 4u);
        EXPECT_TRUE(hunter->way) << "on its loop";
    }
    EXPECT_NE(hunters[0]->number, hunters[1]->number) << "each with its own voice";
    ASSERT_TRUE(game.world.findObjectOfType<creatures::ZEV860AI>(true));
    EXPECT_TRUE(game.world.findObjectOfType<creatures::ZEV860AI>(true)->spawnpoint);
}

TEST_F(CreatureRooms, TheDartingAndTheInvisibleCreaturesComeWithThePlayersFirstEntryIntoTheirRooms) {
    EXPECT_TRUE(game.world.findObjectsOfType<creatures::ZEV372AI>(true).empty());
    EXPECT_TRUE(game.world.findObjectsOfType<creatures::ZEV966AI>(true).empty());
    engine::GameObject* pj = room("roompj");
    engine::GameObject* chamber = room("room966");
    ASSERT_TRUE(pj && chamber);
    walkInto(*pj);
    walkInto(*chamber);
    walkInto(*pj);
    EXPECT_EQ(game.world.findObjectsOfType<creatures::ZEV372AI>(true).size(), 1u);
    const auto invisible = game.world.findObjectsOfType<creatures::ZEV966AI>(true);
    EXPECT_EQ(invisible.size(), 3u) << "one at each spawn point of the chamber";
    for (auto* creature : invisible) {
        EXPECT_FALSE(creature->bodyShown()) << "unseen without night vision";
        EXPECT_EQ(creature->transform().parent(), nullptr) << "free of its room";
    }
}

}  // namespace
