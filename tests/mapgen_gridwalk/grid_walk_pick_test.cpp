// The room pick: which hub list a cell draws from, one-off entries before
// weighted ones, and exactly one draw per pick whatever the list holds.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "grid_walk_scene.hpp"

namespace mapgen {
namespace {

using gridwalktest::roomTemplate;
using mapgen::RoomPrefab;

engine::Random seeded(int seed) {
    engine::Random random;
    random.seed(static_cast<std::uint32_t>(seed));
    return random;
}

// Gives "none" both when nothing was picked and when the picked entry has no template, so tests
// that must tell these apart check the optional itself.
std::string roomOf(const std::optional<RoomPrefab>& picked) { return picked && picked->room ? picked->room->name : "none"; }

TEST(GridWalkPick, ZoneAndShapeChooseTheHubList) {
    engine::World world;
    auto& hub = world.createObject("Rooms").addComponent<GridWalkRooms>();
    using Lists = std::vector<RoomPrefab> GridWalkRooms::*;
    struct Case {
        int zone, shape;
        Lists list;
    };
    const Case cases[] = {
        {1, 1, &GridWalkRooms::lcz_rooms1}, {1, 2, &GridWalkRooms::lcz_rooms2}, {1, 3, &GridWalkRooms::lcz_rooms3},
        {1, 4, &GridWalkRooms::lcz_rooms4}, {1, 5, &GridWalkRooms::lcz_corner}, {2, 1, &GridWalkRooms::hcz_rooms1},
        {2, 2, &GridWalkRooms::hcz_rooms2}, {2, 3, &GridWalkRooms::hcz_rooms3}, {2, 4, &GridWalkRooms::hcz_rooms4},
        {2, 5, &GridWalkRooms::hcz_corner}, {3, 1, &GridWalkRooms::ez_rooms1},  {3, 2, &GridWalkRooms::ez_rooms2},
        {3, 3, &GridWalkRooms::ez_rooms3},  {3, 4, &GridWalkRooms::ez_rooms4},  {3, 5, &GridWalkRooms::ez_corner},
    };
    // Compares addresses, so the function must return the hub's own list and not a copy. Picks
    // erase one-off entries through this pointer, and the test scene fills the lists through it.
    for (const Case& c : cases) EXPECT_EQ(roomPrefabList(hub, c.zone, c.shape), &(hub.*c.list)) << c.zone << "/" << c.shape;
    // Each pair breaks one bound: zones 0, 4 and -1 lie outside 1 to 3, shapes 0, 6 and -2 outside
    // 1 to 5. The result must be null and not a neighbouring list.
    for (auto [zone, shape] : {std::pair{0, 1}, {4, 1}, {-1, 3}, {1, 0}, {2, 6}, {3, -2}})
        EXPECT_EQ(roomPrefabList(hub, zone, shape), nullptr) << zone << "/" << shape;
}

TEST(GridWalkPick, WeightsThreeZeroFive) {
    const std::vector<RoomPrefab> weighted = {{roomTemplate("A"), 3, false}, {roomTemplate("B"), 0, false},
                                              {roomTemplate("C"), 5, false}};
    // The chances 3, 0 and 5 add up to 8. Rolls 0 to 2 fall to A, rolls 3 to 7 to C, and B holds
    // no roll because its chance is 0.
    const int expected[] = {0, 0, 0, 2, 2, 2, 2, 2};
    for (int roll = 0; roll < 8; ++roll) EXPECT_EQ(prefabHoldingRoll(weighted, roll), expected[roll]) << roll;
    // A roll equal to the total is one past the last valid roll and belongs to no entry.
    EXPECT_EQ(prefabHoldingRoll(weighted, 8), -1);

    for (int seed = 1; seed <= 200; ++seed) {
        std::vector<RoomPrefab> list = weighted;
        engine::Random random = seeded(seed);
        engine::Random twin = seeded(seed);
        const std::string picked = roomOf(pickRoomPrefab(list, random));
        // The twin repeats the roll from the same seed. The upper bound of range is exclusive, so
        // it gives 0 to 7, and a roll below 3 means A.
        EXPECT_EQ(picked, twin.range(0, 8) < 3 ? "A" : "C") << seed;
        EXPECT_EQ(list.size(), 3u);
        EXPECT_EQ(random.nextU32(), twin.nextU32()) << "one draw per pick";
    }
}

TEST(GridWalkPick, OneOffEntriesComeFirstAndLeaveTheList) {
    const auto a = roomTemplate("A"), b = roomTemplate("B"), c = roomTemplate("C"), d = roomTemplate("D");
    for (int seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // One-off and weighted entries are mixed, so a pick has to look through the whole list.
        // The one-off chances of 9 and 0 differ widely to show that they play no part.
        std::vector<RoomPrefab> list = {{b, 2, false}, {a, 9, true}, {d, 1, false}, {c, 0, true}};
        engine::Random random = seeded(seed);
        engine::Random twin = seeded(seed);

        const std::string first = roomOf(pickRoomPrefab(list, random));
        // Two one-off entries are left and each is equally likely: 0 picks A, 1 picks C, even
        // though C's chance is 0.
        EXPECT_EQ(first, twin.range(0, 2) == 0 ? "A" : "C");
        ASSERT_EQ(list.size(), 3u);
        const std::string second = roomOf(pickRoomPrefab(list, random));
        // With a single one-off entry left the outcome is fixed, but the twin makes the matching
        // call to stay in step for the weighted picks below.
        twin.range(0, 1);
        EXPECT_EQ(second, first == "A" ? "C" : "A");
        ASSERT_EQ(list.size(), 2u);
        // Only weighted entries are left, in their order, and they stay.
        EXPECT_EQ(list[0].room, b);
        EXPECT_EQ(list[1].room, d);
        for (int pick = 0; pick < 3; ++pick) {
            // The chances 2 and 1 add up to 3, so rolls 0 and 1 give B and roll 2 gives D.
            EXPECT_EQ(roomOf(pickRoomPrefab(list, random)), twin.range(0, 3) < 2 ? "B" : "D");
            EXPECT_EQ(list.size(), 2u);
        }
    }
}

TEST(GridWalkPick, RecordsOfOneTemplateAreSeparateEntries) {
    const auto a = roomTemplate("A");
    // Both records point to the same template. A pick that erased by template and not by position
    // would empty the list at once.
    std::vector<RoomPrefab> list = {{a, 1, true}, {a, 1, true}};
    engine::Random random = seeded(3);
    EXPECT_EQ(roomOf(pickRoomPrefab(list, random)), "A");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].room, a);
}

TEST(GridWalkPick, NothingToDrawStillMakesItsDraw) {
    struct Case {
        const char* what;
        std::vector<RoomPrefab> list;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"all zero", {{roomTemplate("A"), 0, false}, {roomTemplate("B"), 0, false}}},
        {"below zero", {{roomTemplate("A"), -4, false}}},
    };
    for (const Case& c : cases) {
        std::vector<RoomPrefab> list = c.list;
        engine::Random random = seeded(11);
        engine::Random twin = seeded(11);
        // A negative chance must act like 0: the total leaves no roll to make, and the result is
        // an empty optional and not the first entry.
        EXPECT_FALSE(pickRoomPrefab(list, random).has_value()) << c.what;
        EXPECT_EQ(list.size(), c.list.size()) << c.what;
        // The pick must use up one draw even without a result, so that one poor list doesn't
        // change what later picks give.
        twin.nextU32();
        EXPECT_EQ(random.nextU32(), twin.nextU32()) << c.what;
    }
}

// Two chances near the int limit would sum past it in 32 bits and wrap.
TEST(GridWalkPick, ChancesSumWithoutWrapping) {
    const std::vector<RoomPrefab> large = {{roomTemplate("A"), INT_MAX, false},
                                           {roomTemplate("B"), INT_MAX, false},
                                           {roomTemplate("C"), 1, false}};
    // The chances add up to 4294967295, which a signed 32-bit sum would turn into -1, as if there
    // were nothing to draw. A and B each hold nearly half of the rolls, so about 50 of 100 seeds
    // are expected for each, and the bound of 20 leaves wide room for chance.
    int a = 0, b = 0;
    for (int seed = 1; seed <= 100; ++seed) {
        std::vector<RoomPrefab> list = large;
        engine::Random random = seeded(seed);
        const std::string picked = roomOf(pickRoomPrefab(list, random));
        ASSERT_NE(picked, "none") << seed;
        a += picked == "A";
        b += picked == "B";
    }
    EXPECT_GT(a, 20);
    EXPECT_GT(b, 20);
}

TEST(GridWalkPick, WideDrawsStayInRange) {
    // Larger than 2 to the power of 32, so one 32-bit value can't reach the whole span.
    const std::int64_t span = 5'000'000'000LL;
    bool aboveInt = false;
    for (int seed = 1; seed <= 100; ++seed) {
        engine::Random random = seeded(seed);
        const std::int64_t r = drawBelow(random, span);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, span);
        // More than half of the span lies above INT_MAX. If no seed gets there, the result was cut
        // down to an int somewhere, which the range checks alone would not reveal.
        aboveInt = aboveInt || r > INT_MAX;
    }
    EXPECT_TRUE(aboveInt);
}

}  // namespace
}  // namespace mapgen
