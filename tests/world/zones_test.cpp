/*
 * Builds a small world for each case, lets world::RoomsManager switch zones either by a direct
 * ChangeZone call or by running the world's clock, and compares the rooms' active flags as one
 * string. The timed tests also check where the player and the statue hang in the hierarchy after
 * the move. The last test needs no rooms: it calls the counting methods of world::Numerator and
 * reads a fresh world::ZoneRoom.
 */
#include <gtest/gtest.h>

#include "world/zones/numerator.hpp"
#include "world/zones/rooms_manager.hpp"
#include "world/zones/zone_room.hpp"
#include "testkit/world/world_scene.hpp"

using namespace worldtest;

namespace {

struct ZoneScene : Scene {
    ZoneScene() {
        manager = &world.createObject("RoomsManager").addComponent<world::RoomsManager>();
        for (int i = 0; i < 2; ++i) {
            manager->LCZ.emplace_back(&world.createObject("lcz" + std::to_string(i)));
            manager->HCZ.emplace_back(&world.createObject("hcz" + std::to_string(i)));
            manager->EZ.emplace_back(&world.createObject("ez" + std::to_string(i)));
        }
        shared = &world.createObject("shared");
        // One room stands in two lists, so hiding one zone must not hide a room that the shown
        // zone also lists. It is the last digit of the first two groups: zone 1 gives "111 001 00
        // ".
        manager->LCZ.emplace_back(shared);
        manager->HCZ.emplace_back(shared);
    }
    // Which of the listed rooms are active, as "LHE" letters per zone list.
    std::string active() const {
        std::string out;
        // A space follows each list, the last one too, which is why the expected strings end in a
        // space.
        for (auto* list : {&manager->LCZ, &manager->HCZ, &manager->EZ}) {
            for (const auto& room : *list) out += room->activeSelf() ? '1' : '0';
            out += ' ';
        }
        return out;
    }
    world::RoomsManager* manager = nullptr;
    engine::GameObject* shared = nullptr;
};

TEST(ZoneSwitching, ShowsOneZoneOrAllOrNone) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "111 001 00 "}, {2, "001 111 00 "}, {3, "000 000 11 "}, {4, "111 111 11 "}, {0, "000 000 00 "}, {5, "000 000 00 "}};
    for (const auto& [zone, expected] : cases) {
        // A new scene for each case, so that no case starts from the rooms the one before it left
        // on. The values 0 and 5 both expect every room off.
        ZoneScene s;
        s.manager->ChangeZone(zone);
        EXPECT_EQ(s.active(), expected) << "zone " << zone;
    }
}

TEST(ZoneSwitching, AtStartTheLightZoneAfterFourSecondsAndThePlayerAndStatueMovedAfterThree) {
    ZoneScene s;
    auto& holder = s.world.createObject("Holder");
    holder.transform().setPosition({5, 0, 0});
    auto& player = s.world.createObject("FPSController", &holder.transform());
    player.setTag("Player");
    player.transform().setLocalPosition({1, 0, 0});
    auto& statue = s.world.createObject("173");
    statue.setTag("zev173");
    statue.transform().setPosition({7, 0, 7});
    auto& npcs = s.world.createObject("NPC's");
    npcs.transform().setPosition({100, 0, 0});
    // One frame runs before t0 is read, so that the waits are measured from a world that has
    // already started.
    s.world.runFrames(1);
    const double t0 = s.world.time().time;
    s.runUntil(t0 + 2.9);
    EXPECT_EQ(player.transform().parent(), &holder.transform());
    EXPECT_EQ(s.active(), "111 111 11 ");
    s.runUntil(t0 + 3.1);
    EXPECT_EQ(player.transform().parent(), nullptr);
    // The world position survives leaving the holder: 5 from the holder plus the local 1 gives 6.
    EXPECT_EQ(player.transform().position(), (engine::Vec3{6, 0, 0}));
    EXPECT_EQ(statue.transform().parent(), &npcs.transform());
    // The new parent stands at x = 100, so a move that kept local coordinates would put the statue
    // at 107.
    EXPECT_EQ(statue.transform().position(), (engine::Vec3{7, 0, 7}));
    EXPECT_EQ(s.manager->Player.get(), &player);
    EXPECT_EQ(s.manager->zev173.get(), &statue);
    s.runUntil(t0 + 3.9);
    EXPECT_EQ(s.active(), "111 111 11 ");
    s.runUntil(t0 + 4.1);
    EXPECT_EQ(s.active(), "111 001 00 ");
}

TEST(ZoneSwitching, MissingPlayerStatueOrHolderAreSkipped) {
    ZoneScene s;
    auto& statue = s.world.createObject("173");
    statue.setTag("zev173");
    // Five seconds pass both delays: the failed move at three must not keep the zone switch at
    // four from happening.
    s.world.runFor(5);
    EXPECT_EQ(statue.transform().parent(), nullptr);
    EXPECT_EQ(s.active(), "111 001 00 ");
}

TEST(Numerator, CountersStopAtTheLimit) {
    Scene s;
    auto& n = s.world.createObject("Counter").addComponent<world::Numerator>();
    n.k = 3;
    for (int i = 0; i < 5; ++i) n.Num();
    n.Num1();
    EXPECT_EQ(n.i, 3);
    EXPECT_EQ(n.i1, 1);
    EXPECT_EQ(n.i2, 0);
    // The call by name must both report success and count, as the next line checks.
    EXPECT_TRUE(n.callMethod("Num2"));
    EXPECT_EQ(n.i2, 1);
    n.k = 0;
    n.Num2();
    EXPECT_EQ(n.i2, 1);
    n.k = -2;
    n.i = -5;
    n.Num();
    EXPECT_EQ(n.i, -4) << "a counter below the limit still counts up to it";
    EXPECT_EQ(s.world.createObject("Marker").addComponent<world::ZoneRoom>().zone, 1);
}

}  // namespace
