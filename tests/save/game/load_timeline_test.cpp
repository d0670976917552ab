// When the two loads do what: the full load clears the level at once and rebuilds it three
// seconds later behind the loading screen; the quick load keeps the rooms and doors and restores
// the rest a second later, and the player plays on.
#include <gtest/gtest.h>

#include "customrooms/api/level_object_service.hpp"
#include "devices/door_script.hpp"
#include "engine/core/providers.hpp"
#include "engine/physics/character_controller.hpp"
#include "player/health.hpp"
#include "saved_game.hpp"

namespace savetest {
namespace {

std::size_t roomCount(engine::World& w) {
    std::size_t rooms = 0;
    for (auto* identity : w.findObjectsOfType<customrooms::LevelObjectService>(true))
        if (identity->getRoom() && !engine::componentOf(identity)->gameObject().destroyPending()) ++rooms;
    return rooms;
}

TEST(LoadTimeline, AFullLoadClearsAtOnceAndRebuildsThreeSecondsLater) {
    DataFolderSandbox data("full");
    SavedGame run;
    ASSERT_TRUE(run.play("42"));
    engine::World& w = run.game.world;
    ASSERT_TRUE(run.save()->Save());
    w.findObjectOfType<player::Health>()->Bloodloss = 80;

    ASSERT_TRUE(run.save()->LoadGame("slot"));
    EXPECT_TRUE(run.game.screen()->gameObject().activeSelf()) << "the loading screen is up";
    w.step(engine::World::kHeadlessStep);
    EXPECT_EQ(run.game.player(), nullptr) << "the level is cleared at once";
    EXPECT_TRUE(w.findObjectsOfType<devices::DoorScript>().empty());
    w.runFor(2.9);
    EXPECT_EQ(run.game.player(), nullptr) << "nothing comes back before three seconds";
    w.runFor(0.2);
    ASSERT_NE(run.game.player(), nullptr);
    EXPECT_EQ(w.findObjectOfType<player::Health>()->Bloodloss, 0);
    ASSERT_TRUE(run.finishLoad());
    EXPECT_FALSE(w.findObjectsOfType<devices::DoorScript>().empty()) << "the doors are placed anew";
}

TEST(LoadTimeline, AQuickLoadKeepsTheRoomsAndRestoresTheRestASecondLater) {
    DataFolderSandbox data("quick");
    SavedGame run;
    ASSERT_TRUE(run.play("42"));
    engine::World& w = run.game.world;
    ASSERT_TRUE(run.save()->Save());
    const std::optional<save::LevelSaveable> record = run.save()->readSave("slot");
    ASSERT_TRUE(record);
    w.findObjectOfType<player::Health>()->Bloodloss = 80;
    const std::size_t rooms = roomCount(w);
    const std::size_t doors = w.findObjectsOfType<devices::DoorScript>(true).size();
    const std::vector<devices::DoorScript*> all = w.findObjectsOfType<devices::DoorScript>();
    ASSERT_GE(all.size(), 2u);
    devices::DoorScript* keyed = all[0];
    devices::DoorScript* plain = all[1];
    keyed->key = 3;
    plain->key = 0;
    ASSERT_TRUE(keyed && plain);
    for (devices::DoorScript* door : {keyed, plain})
        if (!door->opened) door->UseDoor(true);

    run.save()->QuickLoad(*record);
    EXPECT_FALSE(keyed->opened) << "an open door that needs a key is shut";
    EXPECT_TRUE(plain->opened) << "any other open door stays open";
    w.step(engine::World::kHeadlessStep);
    EXPECT_EQ(run.game.player(), nullptr) << "for a second the level holds its rooms only";
    EXPECT_GT(roomCount(w), rooms - 3) << "all but the gate rooms stay";
    w.runFor(0.9);
    EXPECT_EQ(run.game.player(), nullptr);
    w.runFor(0.2);
    ASSERT_NE(run.game.player(), nullptr);
    EXPECT_EQ(w.findObjectOfType<player::Health>()->Bloodloss, 0);
    EXPECT_EQ(roomCount(w), rooms) << "the kept rooms are not doubled";
    EXPECT_EQ(w.findObjectsOfType<devices::DoorScript>(true).size(), doors) << "the doors are the level's own";
    w.runFor(1.0);
    EXPECT_TRUE(run.game.player()->getComponent<engine::CharacterController>()->enabled()) << "play goes on";
}

}  // namespace
}  // namespace savetest
