// When the two loads do what: the full load clears the level at once and rebuilds it three
// seconds later behind the loading screen; the quick load keeps the rooms and doors and restores
// the rest a second later, and the player plays on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "creatures/zev008.hpp"
#include "customrooms/api/level_object_service.hpp"
#include "devices/lever.hpp"
#include "engine/audio/audio_source.hpp"
#include "devices/door_script.hpp"
#include "engine/core/providers.hpp"
#include "engine/physics/character_controller.hpp"
#include "player/health.hpp"
#include "saved_game.hpp"
#include "squad/api/squad_services.hpp"
#include "squad/ntf_ai_improved.hpp"

namespace savetest {
namespace {

std::size_t roomCount(engine::World& w) {
    std::size_t rooms = 0;
    for (auto* identity : w.findObjectsOfType<customrooms::LevelObjectService>(true))
        if (identity->getRoom() && !engine::componentOf(identity)->gameObject().destroyPending()) ++rooms;
    return rooms;
}

// Each room of the level by its template and place, to a tenth of a unit.
std::multiset<std::string> roomPlaces(engine::World& w) {
    std::multiset<std::string> places;
    for (auto* identity : w.findObjectsOfType<customrooms::LevelObjectService>(true)) {
        const engine::GameObject& room = engine::componentOf(identity)->gameObject();
        if (!identity->getRoom() || room.destroyPending()) continue;
        const engine::Vec3 at = room.transform().position();
        places.insert(identity->getObjectID() + " " + std::to_string(std::lround(at.x * 10)) + " " +
                      std::to_string(std::lround(at.y * 10)) + " " + std::to_string(std::lround(at.z * 10)));
    }
    return places;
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

// The soldiers are no rooms: a quick load makes them anew where they were saved, numbered in
// order with their saved flags, and they are awake again once the level is handed back.
TEST(LoadTimeline, AQuickLoadMakesTheSquadAnewAsSavedAndItPlaysOn) {
    DataFolderSandbox data("quicksquad");
    SavedGame run;
    ASSERT_TRUE(run.play("42"));
    engine::World& w = run.game.world;
    engine::findProvider<squad::SquadArrivalService>(w)->Arrive(*run.game.player());
    w.runFor(3);
    const auto squadNow = [&] {
        std::vector<squad::NTFAI_improved*> out;
        for (engine::GameObject* o : w.findGameObjectsWithTag("MTF1"))
            if (!o->destroyPending()) out.push_back(o->getComponent<squad::NTFAI_improved>());
        return out;
    };
    std::vector<squad::NTFAI_improved*> before = squadNow();
    ASSERT_EQ(before.size(), 4u);
    before[1]->zev173Detected = true;
    std::vector<engine::Vec3> saved;
    for (squad::NTFAI_improved* soldier : before) saved.push_back(soldier->transform().position());
    ASSERT_TRUE(run.save()->Save());
    const std::optional<save::LevelSaveable> record = run.save()->readSave("slot");
    ASSERT_TRUE(record);
    w.runFor(2);

    run.save()->QuickLoad(*record);
    w.runFor(1.1);
    const std::vector<squad::NTFAI_improved*> after = squadNow();
    ASSERT_EQ(after.size(), saved.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i]->number, static_cast<int>(i));
        EXPECT_EQ(after[i]->zev173Detected, i == 1);
        EXPECT_TRUE(after[i]->enabled()) << "awake once the level is handed back";
        EXPECT_LT(engine::distance(after[i]->transform().position(), saved[i]), 0.05f);
    }
}

// Rooms take their ids seconds after the start, so a record saved early holds none: each event
// room must still be replaced by a copy in its own place, leaving every other room standing. A
// record's room that stands nowhere in this level replaces nothing.
TEST(LoadTimeline, AQuickLoadReplacesEachEventRoomInItsOwnPlace) {
    DataFolderSandbox data("events");
    SavedGame run;
    ASSERT_TRUE(run.play("42"));
    engine::World& w = run.game.world;
    ASSERT_TRUE(run.save()->Save());
    std::optional<save::LevelSaveable> record = run.save()->readSave("slot");
    ASSERT_TRUE(record && record->ots_list);
    std::vector<engine::Handle<engine::GameObject>> eventRooms;
    for (auto* identity : w.findObjectsOfType<customrooms::LevelObjectService>(true))
        if (identity->getRoom() && identity->getEvent() && identity->getRoomID().empty())
            eventRooms.emplace_back(engine::componentOf(identity)->gameObject());
    ASSERT_GE(eventRooms.size(), 2u) << "the level has event rooms without their ids yet";
    const engine::Vec3 strayAt = eventRooms.back()->transform().position();
    for (save::SaveableLevelObject& e : *record->ots_list)
        if (engine::distance({e.posX, e.posY, e.posZ}, strayAt) < 0.01f) e.posX += 1000;
    const std::multiset<std::string> places = roomPlaces(w);

    run.save()->QuickLoad(*record);
    w.runFor(1.1);
    ASSERT_NE(run.game.player(), nullptr);
    EXPECT_EQ(roomPlaces(w), places);
    for (std::size_t i = 0; i + 1 < eventRooms.size(); ++i) EXPECT_FALSE(eventRooms[i]) << "an event room is made anew";
    EXPECT_TRUE(eventRooms.back()) << "the room the record has elsewhere stays";
}

// The quick load writes the infection chamber's seal into the chamber it keeps, which takes
// effect there and then: no alarm, no lever.
TEST(LoadTimeline, AQuickLoadSealsTheKeptInfectionChamberAsItWasSaved) {
    DataFolderSandbox data("chamber");
    SavedGame run;
    ASSERT_TRUE(run.play("42"));
    engine::World& w = run.game.world;
    auto* chamber = w.findObjectOfType<creatures::ZEV008>(true);
    ASSERT_TRUE(chamber && chamber->alarm && chamber->zev008lever);
    chamber->setClosed(true);
    ASSERT_TRUE(run.save()->Save());
    const std::optional<save::LevelSaveable> record = run.save()->readSave("slot");
    ASSERT_TRUE(record);
    chamber->setClosed(false);
    ASSERT_TRUE(chamber->alarm->gameObject().activeSelf());

    run.save()->QuickLoad(*record);
    w.runFor(1.1);
    ASSERT_NE(run.game.player(), nullptr);
    chamber = w.findObjectOfType<creatures::ZEV008>(true);
    ASSERT_TRUE(chamber);
    EXPECT_TRUE(chamber->closed);
    EXPECT_FALSE(chamber->alarm->gameObject().activeSelf());
    EXPECT_FALSE(chamber->zev008lever->gameObject().activeSelf());
}

}  // namespace
}  // namespace savetest
