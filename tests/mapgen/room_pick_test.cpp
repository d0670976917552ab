// Choosing the room for a cell: by name, by weight, and the four-way remap.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/platform/log.hpp"
#include "mapgen/cellgrid/room_catalogue.hpp"
#include "testkit/mapgen/synthetic_facility.hpp"

namespace mapgen {
namespace {

using synthetic::RoomDesc;
using synthetic::SyntheticFacility;

// Windows are laid end to end starting at roll 1, so widths {3, 5} give window 0 the rolls 1 to 3
// and window 1 the rolls 4 to 8. Roll 0 lies in no window and gives -1. A zero width takes no
// roll: with {2, 0, 3}, roll 3 skips window 1 and lands in window 2.
TEST(WeightedRoll, TakesTheWindowThatHoldsTheRoll) {
    struct Case {
        std::vector<int> widths;
        long long roll;
        int window;
    };
    const std::vector<Case> cases = {
        {{3, 5}, 0, -1}, {{3, 5}, 1, 0},  {{3, 5}, 3, 0},  {{3, 5}, 4, 1}, {{3, 5}, 8, 1},
        {{0, 4}, 0, -1}, {{0, 4}, 1, 1},  {{2, 0, 3}, 2, 0}, {{2, 0, 3}, 3, 2},
        {{0, 0}, 0, -1}, {{}, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowOfRoll(c.widths, c.roll), c.window) << "roll " << c.roll << " over " << c.widths.size() << " windows";
}

TEST(RoomNameKey, IgnoresSpacesAndCapitals) {
    EXPECT_EQ(roomNameKey("Room 2 Nuke"), "room2nuke");
    EXPECT_EQ(roomNameKey("  ROOM2NUKE "), "room2nuke");
    EXPECT_EQ(roomNameKey("room2\tnuke"), "room2\tnuke");  // only the space character goes
    EXPECT_EQ(roomNameKey(""), "");
}

// A world with the given templates in catalogue order.
struct Catalogue {
    // Must stay declared before rooms: members are initialised in declaration order, and rooms is
    // built from this facility's world and template list.
    SyntheticFacility facility;
    RoomCatalogue rooms;
    explicit Catalogue(const std::vector<RoomDesc>& specs)
        : facility(specs), rooms(facility.world, facility.catalogue->Objects) {}
};

TEST(WeightedPick, FollowsTheRollOverTheEligibleWindowsInCatalogueOrder) {
    Catalogue c({
        {"three", ROOM2, {1, 0, 0, 0}, 3, false},
        {"once", ROOM2, {1, 0, 0, 0}, 100, true},     // by name only
        {"other shape", ROOM3, {1, 0, 0, 0}, 100, false},
        {"other zone", ROOM2, {2, 0, 0, 0}, 100, false},
        {"twice", ROOM2, {1, 1, 0, 0}, 5, false},     // two windows of 5
    });
    // Windows: three 3, twice 5, twice 5; T = 13, the roll is in [0, 14).
    const std::vector<int> widths{3, 5, 5};
    // Indexed in parallel with widths. A room listed twice for the zone owns two windows, so
    // "twice" answers to rolls 4 to 13.
    const std::vector<std::string> owners{"three", "twice", "twice"};
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // Both generators start from the same seed, so replica foretells the roll that weighted()
        // makes.
        engine::Random random(seed), replica(seed);
        int roll = replica.range(0, 14);
        int window = windowOfRoll(widths, roll);
        const auto* picked = c.rooms.weighted(1, ROOM2, random);
        ASSERT_NE(picked, nullptr);
        // Roll 0 gives window -1, and the pick then falls to the first eligible room. "three" is
        // therefore expected for the four rolls 0 to 3, one more than its weight.
        EXPECT_EQ(picked->tag, owners[static_cast<std::size_t>(window < 0 ? 0 : window)]) << "roll " << roll;
        // Equal next values show that both streams advanced equally; an extra or a missing draw
        // would shift everything generated afterwards.
        EXPECT_EQ(random.nextU32(), replica.nextU32()) << "one draw";
    }
}

// With a total of 0 no window can hold the roll, so the first eligible template in catalogue order
// is returned rather than null.
TEST(WeightedPick, ZeroWeightsGiveTheFirstEligible) {
    Catalogue c({{"zero a", ROOM1, {3, 0, 0, 0}, 0, false}, {"zero b", ROOM1, {3, 0, 0, 0}, 0, false}});
    engine::Random random(7);
    EXPECT_EQ(c.rooms.weighted(3, ROOM1, random)->tag, "zero a");
}

TEST(WeightedPick, NothingEligibleStillDraws) {
    Catalogue c({{"once", ROOM1, {1, 0, 0, 0}, 10, true}});
    engine::Random random(7), replica(7);
    EXPECT_EQ(c.rooms.weighted(1, ROOM1, random), nullptr);
    // The total is 0, so the draw is over [0, 1). Its result is fixed, but it still advances the
    // stream even though the pick returns null.
    replica.range(0, 1);
    EXPECT_EQ(random.nextU32(), replica.nextU32());
}

TEST(PickByName, MatchesTagsIgnoringCaseAndSpacesAndSkipsObjectsWithoutARecord) {
    SyntheticFacility f({{"room2nuke", ROOM2, {2, 0, 0, 0}, 0, true}});
    // An item template that happens to carry the same tag, listed first.
    f.catalogue->Objects.insert(f.catalogue->Objects.begin(),
                                engine::makeTemplate("Nuke Item", [](engine::GameObject& root) { root.setTag("Room2Nuke"); }));
    engine::LogCapture log;
    // A copy, not a reference: it keeps the generator's state from before the call for the
    // comparison below.
    engine::Random before = f.world.random();
    // Zone 1 and ROOM1 are asked for, while the only room is a spawn-once ROOM2 of zone 2 with
    // weight 0, so nothing but the name can select it.
    engine::GameObject* room = f.generator->CreateRoom(1, ROOM1, 0, 0, 0, std::string("Room 2 NUKE"));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->tag(), "room2nuke");
    EXPECT_TRUE(log.contains("Nuke Item is tagged Room2Nuke but carries no room record"));
    // Placed whatever its zone, shape and spawn-once say, and without a draw.
    EXPECT_EQ(f.world.random().nextU32(), before.nextU32());
    // The holder takes the tag as the template writes it, not the name asked for.
    Rooms* holder = room->transform().parent()->gameObject().getComponent<Rooms>();
    EXPECT_EQ(holder->roomName, "room2nuke");
    // The zone comes from the call, the shape from the chosen room: ROOM2 here although ROOM1 was
    // requested.
    EXPECT_EQ(holder->zone[0], 1);
    EXPECT_EQ(holder->Shape, ROOM2);
}

TEST(PickByName, AnUnknownNameFallsBackToTheWeightedPick) {
    SyntheticFacility f({{"plain", ROOM1, {1, 0, 0, 0}, 5, false}});
    engine::Random replica = f.world.random();
    engine::GameObject* room = f.generator->CreateRoom(1, ROOM1, 0, 0, 0, std::string("no such room"));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->tag(), "plain");
    // The failed name lookup draws nothing; the fallback draws once over [0, 6), the single weight
    // 5 plus one.
    replica.range(0, 6);
    EXPECT_EQ(f.world.random().nextU32(), replica.nextU32());
}

TEST(CreateRoom, RecordsTheCellOnHolderAndRoom) {
    SyntheticFacility f({{"plain", ROOM3, {2, 0, 0, 0}, 5, false}});
    // Positions are passed in world units and recorded in cells, so 7 * kCellSize must come back
    // as x = 7.
    engine::GameObject* room = f.generator->CreateRoom(2, ROOM3, 7 * kCellSize, 0, 12 * kCellSize, std::nullopt);
    ASSERT_NE(room, nullptr);
    Rooms* record = room->getComponent<Rooms>();
    Rooms* holder = room->transform().parent()->gameObject().getComponent<Rooms>();
    // The nesting is generator, then holder, then room.
    EXPECT_EQ(&room->transform().parent()->parent()->gameObject(), &f.generator->gameObject());
    for (const Rooms* r : {record, holder}) {
        EXPECT_EQ(r->x, 7);
        EXPECT_EQ(r->y, 0);
        EXPECT_EQ(r->z, 12);
    }
    EXPECT_EQ(holder->roomName, "plain");
    EXPECT_EQ(f.generator->spawnedRooms.size(), 1u);
    // The list keeps the room's own record, not the holder's.
    EXPECT_EQ(f.generator->spawnedRooms.front().get(), record);
    EXPECT_EQ(room->transform().position().x, 7 * kCellSize);
    // The expectation follows the template: the child called "Mesh" when there is one, otherwise
    // null.
    EXPECT_EQ(record->obj.get(), room->transform().find("Mesh") ? &room->transform().find("Mesh")->gameObject() : nullptr);
}

TEST(CreateRoom, TheHolderTakesTheChosenRoomsShapeWeightAndFlagsButNotItsZonesOrSpawnOnce) {
    RoomDesc desc{"flagged", ROOM3, {2, 3, 0, 0}, 5, true};
    desc.large = desc.disableOverlapCheck = true;
    SyntheticFacility f({desc});
    // Picked by name, since the spawn-once flag bars it from the weighted pick and neither its
    // zones nor its shape match the request.
    engine::GameObject* room = f.generator->CreateRoom(1, ROOM1, 0, 0, 0, std::string("flagged"));
    ASSERT_NE(room, nullptr);
    const Rooms* record = room->getComponent<Rooms>();
    const Rooms* holder = room->transform().parent()->gameObject().getComponent<Rooms>();
    EXPECT_EQ(holder->Shape, ROOM3);
    EXPECT_EQ(holder->Commonness, 5);
    EXPECT_TRUE(holder->Large);
    EXPECT_TRUE(holder->DisableOverlapCheck);
    EXPECT_FALSE(holder->spawnOnce);
    // Only the requested zone is written, in the first entry; the room's own 2 and 3 are not
    // carried over.
    EXPECT_EQ(holder->zone, (std::array<int, 4>{1, 0, 0, 0}));
    // The chosen room keeps the template's values.
    EXPECT_EQ(record->zone, (std::array<int, 4>{2, 3, 0, 0}));
    EXPECT_TRUE(record->spawnOnce);
    EXPECT_TRUE(record->Large);
}

TEST(CreateRoom, SendsTheLightZonesFourWayNameToTheOtherZonesOwnRooms) {
    struct Case {
        int zone;
        int row;
        const char* placed;
        const char* logLine;
    };
    // The logged zone is one below the argument: zone 2 is reported as "zone 1". Zone 1 keeps the
    // requested room and logs nothing.
    const std::vector<Case> cases = {
        {1, 14, "room4info", nullptr},
        {2, 10, "room4tunnels", "Error: room4info with zone 1 placed in zone 1"},
        {3, 3, "room4z3", "Error: room4info with zone 2 placed in zone 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed);
        SyntheticFacility f;
        engine::LogCapture log;
        engine::GameObject* room = f.generator->CreateRoom(c.zone, ROOM4, 9 * kCellSize, 0, c.row * kCellSize, std::string("room4info"));
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->tag(), c.placed);
        // The whole log is compared, so an additional message fails too. The null check matters
        // because a std::string must not be built from a null pointer.
        EXPECT_EQ(log.lines(), c.logLine ? std::vector<std::string>{c.logLine} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace mapgen
