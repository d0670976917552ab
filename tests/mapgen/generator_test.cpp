// One seed, one facility: recorded layouts and placements, the hand-back to the
// loading screen, and what the generator does with bad input.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "customrooms/api/custom_room_port.hpp"
#include "engine/platform/log.hpp"
#include "mapgen/cellgrid/layout_text.hpp"
#include "frontend/api/loading_screen_service.hpp"
#include "testkit/mapgen/synthetic_facility.hpp"
#include "testkit/frontend/fake_frontend.hpp"

namespace mapgen {
namespace {

using testkit::RecordingLoadingScreen;

using synthetic::RoomDesc;
using synthetic::SyntheticFacility;

std::vector<std::string> placements(const SyntheticFacility& f) {
    std::vector<std::string> out;
    for (const Rooms* r : f.rooms())
        out.push_back(r->tag() + " " + std::to_string(r->x) + "," + std::to_string(r->z) + " " + std::to_string(r->angle));
    return out;
}

std::uint64_t digest(const std::vector<std::string>& lines) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const std::string& line : lines)
        for (char c : line + "\n") h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return h;
}

TEST(GeneratorGolden, LayoutsOfRecordedSeeds) {
    struct Case {
        int seed;
        const char* grid;
        ShapeCounts counts;
    };
    const std::vector<Case> cases = {
        {1,
         "...................\n"
         ".........1.........\n"
         "...1222223232322...\n"
         "...........1.1.2...\n"
         "...1....1......2...\n"
         "..23222242232322...\n"
         "..#.....#..#.#.....\n"
         "..2.....2..2.2.....\n"
         "..232232332423.....\n"
         "...2..2..1.1.2.....\n"
         "...2..2.1.1..2.....\n"
         "..2322324233241....\n"
         "..#.....#..#.#.....\n"
         "........2..2.2.....\n"
         "........2..2.2.....\n"
         "..1322324223.2.....\n"
         "...1..1.1..2.21....\n"
         "...........1.......\n"
         "...................\n",
         {{6, 5, 6}, {18, 20, 13}, {3, 2, 1}, {6, 9, 3}, {1, 3, 1}}},
        {42,
         "...................\n"
         ".........1.........\n"
         "...1322223232322...\n"
         "....2......1.1.2...\n"
         "....1....1.....2...\n"
         ".....22224232322...\n"
         ".....#...#.#.#.....\n"
         ".....2...2.........\n"
         "..22233223322231...\n"
         "..2...1...2...2....\n"
         "..2.1..1..2...2....\n"
         "..32323322323241...\n"
         "..#...#.....#.#....\n"
         "..2...2.......2....\n"
         "..1..14232322332...\n"
         "......2.2.2..2.2...\n"
         "......1.1.1..1.2...\n"
         "...............1...\n"
         "...................\n",
         {{6, 5, 7}, {16, 21, 13}, {3, 1, 1}, {6, 11, 4}, {1, 1, 1}}},
        {1234567,
         "...................\n"
         ".........1.........\n"
         "...1223223223222...\n"
         "......2.....1..2...\n"
         "......2........2...\n"
         ".....142323232241..\n"
         "......#.#.#.#..#...\n"
         "......2.2.2.1..2...\n"
         "......2.2.2..1.2...\n"
         ".....14232322422...\n"
         "......2......2.....\n"
         ".....14232323331...\n"
         "......#.#.#.#.#....\n"
         "......2...1.2.2....\n"
         "......2.....2.2....\n"
         "..13224232223.21...\n"
         "...1..2.2...2......\n"
         "......1.1...1......\n"
         "...................\n",
         {{5, 5, 7}, {17, 18, 15}, {1, 1, 1}, {6, 7, 3}, {2, 3, 1}}},
    };
    engine::QuietStderr quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        engine::Random random;
        FacilityLayout layout = layOutFacility(c.seed, 18, 18, random);
        EXPECT_EQ(gridRows(layout.MapTemp), c.grid);
        EXPECT_EQ(layout.counts, c.counts);
    }
}

TEST(GeneratorGolden, PlacementQueuesAndLogOfSeed42) {
    SyntheticFacility f;
    engine::LogCapture log;
    ASSERT_TRUE(f.generate(42));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Generating a map using the seed 42", "forcing a ROOM4 into zone 0",
                                                     "ROOM4 forced into slot(9, 13)", "forcing a ROOM4 into zone 2",
                                                     "ROOM4 forced into slot(6, 4)"}));
    const RoomQueues& q = f.generator->layout.MapRoom;
    EXPECT_EQ(q.MaxRooms(), 51);
    EXPECT_EQ(q.at(ROOM1, 0), "start");
    EXPECT_EQ(q.at(ROOM1, 6), "room079");
    EXPECT_EQ(q.at(ROOM2C, 4), "room2ccont");
    EXPECT_EQ(q.at(ROOM2, 18), "room2nuke");
    EXPECT_EQ(placements(f), (std::vector<std::string>{
        "start 9,17 0", "roompj 3,16 270", "filler_z1_s4b 4,16 0", "room2closets 5,16 90",
        "room2testroom2 6,16 90", "filler_z1_s2b 7,16 90", "room2zevs 8,16 270", "filler_z1_s4b 9,16 180",
        "room2storage 10,16 270", "room3storage 11,16 0", "filler_z1_s2b 12,16 90",
        "filler_z1_s4a 13,16 0", "room2gw_b 14,16 90", "lockroom 15,16 90", "filler_z1_s2a 4,15 0",
        "914 11,15 180", "room1archive 13,15 180", "room2sl 15,15 0", "room205 4,14 180",
        "filler_z1_s1b 9,14 0", "room012 15,14 180", "room1162 5,13 0", "room2zevs2 6,13 90",
        "room1123 7,13 90", "filler_z1_s2b 8,13 90", "room4info 9,13 0", "room2elevator 10,13 90",
        "filler_z1_s4b 11,13 0", "filler_z1_s2b 12,13 270", "filler_z1_s4a 13,13 0",
        "filler_z1_s2b 14,13 90", "filler_z1_s3b 15,13 180", "checkpoint1 5,12 0", "checkpoint1 9,12 0",
        "checkpoint1 11,12 0", "checkpoint1 13,12 0", "filler_z2_s2b 5,11 0", "filler_z2_s2b 9,11 0",
        "room2cpit 2,10 0", "room2nuke 3,10 90", "filler_z2_s2b 4,10 90", "filler_z2_s4a 5,10 180",
        "filler_z2_s4b 6,10 0", "filler_z2_s2a 7,10 270", "room2tunnel 8,10 90", "filler_z2_s4b 9,10 180",
        "room513 10,10 0", "filler_z2_s2b 11,10 90", "filler_z2_s2b 12,10 270", "room049 13,10 270",
        "filler_z2_s4b 14,10 0", "room079 15,10 90", "filler_z2_s2b 2,9 0", "room106 6,9 180",
        "filler_z2_s2b 10,9 0", "filler_z2_s2a 14,9 180", "room2shaft 2,8 180", "008 4,8 0",
        "room035 7,8 0", "filler_z2_s2b 10,8 0", "testroom 14,8 0", "filler_z2_s4b 2,7 270",
        "filler_z2_s2a 3,7 270", "room966 4,7 180", "filler_z2_s2b 5,7 270", "filler_z2_s4b 6,7 0",
        "filler_z2_s4a 7,7 180", "filler_z2_s2b 8,7 270", "room2servers 9,7 90", "filler_z2_s4b 10,7 180",
        "filler_z2_s2a 11,7 270", "filler_z2_s4b 12,7 0", "filler_z2_s2a 13,7 270", "filler_z2_s5a 14,7 0",
        "coffin 15,7 90", "checkpoint2 2,6 0", "checkpoint2 6,6 0", "checkpoint2 12,6 0",
        "checkpoint2 14,6 0", "filler_z3_s2b 2,5 180", "room2poffices 6,5 0", "room2cafeteria 14,5 180",
        "exit1 2,4 180", "filler_z3_s1b 5,4 270", "filler_z3_s5a 6,4 0", "room2sroom 7,4 90",
        "filler_z3_s4b 8,4 0", "filler_z3_s2a 9,4 90", "room3servers 10,4 0", "room2servers2 11,4 90",
        "room2offices 12,4 270", "room3offices 13,4 0", "filler_z3_s4b 14,4 180", "room2ccont 15,4 90",
        "room2offices4 6,3 180", "room860 8,3 180", "medibay 10,3 0", "room2poffices2 13,3 0",
        "room2offices2 15,3 0", "gateaentrance 6,2 180", "room1lifts 8,2 180", "filler_z3_s1a 10,2 180",
        "filler_z3_s1a 13,2 180", "filler_z3_s2a 15,2 0", "filler_z3_s1a 15,1 180",}));
}

TEST(GeneratorGolden, TheSameSeedGivesTheSameFacilityInAnotherWorld) {
    engine::QuietStderr quiet;
    for (int seed : {7, 22, 1234567}) {
        SCOPED_TRACE(seed);
        SyntheticFacility first, second;
        ASSERT_TRUE(first.generate(seed));
        ASSERT_TRUE(second.generate(seed));
        EXPECT_EQ(placements(first), placements(second));
        // A different seed gives a different facility.
        SyntheticFacility other;
        ASSERT_TRUE(other.generate(seed + 1));
        EXPECT_NE(placements(first), placements(other));
    }
}

TEST(GeneratorGolden, DigestsOfRecordedSeeds) {
    engine::QuietStderr quiet;
    const std::vector<std::pair<int, std::uint64_t>> cases = {{7, 3078194032070377569ULL}, {22, 8790542780552581943ULL}, {1234567, 5185151858118134616ULL}};
    for (auto [seed, expected] : cases) {
        SyntheticFacility f;
        ASSERT_TRUE(f.generate(seed));
        EXPECT_EQ(digest(placements(f)), expected) << seed;
    }
}

TEST(GeneratorGolden, ASeedWithoutAnEntranceCornerIsLaidOutAgainFromADerivedSeed) {
    SyntheticFacility f;
    engine::LogCapture log;
    ASSERT_TRUE(f.generate(22));
    EXPECT_TRUE(log.contains("Couldn't place ROOM2C in zone 2"));
    EXPECT_TRUE(log.contains("Seed 22 leaves no cell for room2ccont; laying the facility out again from seed 415568749"));
    EXPECT_EQ(f.generator->layout.seed, 415568749);
    EXPECT_EQ(derivedSeed(22, 1), 415568749);
    bool placed = false;
    for (const Rooms* r : f.rooms()) placed |= r->tag() == "room2ccont";
    EXPECT_TRUE(placed);
}


TEST(Generator, HandsBackOnceAndSwitchesTheRoomsObjectOff) {
    SyntheticFacility f;
    auto& screen = f.world.createObject("Loading").addComponent<RecordingLoadingScreen>();
    engine::GameObject& roomsObject = f.world.createObject("Rooms");
    f.generator->roomsObject = &roomsObject;
    engine::QuietStderr quiet;
    ASSERT_TRUE(f.generate(5));
    EXPECT_EQ(screen.roomsSpawned, 1);
    EXPECT_FALSE(roomsObject.activeSelf());
    EXPECT_EQ(f.generator->I_Zone.Transition, (std::array<int, 2>{13, 7}));
    // One holder per occupied cell under the generator, one chosen room under each.
    EXPECT_EQ(f.generator->transform().childCount(), f.generator->layout.walk.size());
}

TEST(GeneratorBadInput, ACellWithoutATemplateIsLoggedAndLeftEmpty) {
    // No unnamed heavy three-way room.
    std::vector<RoomDesc> rooms;
    for (const RoomDesc& r : synthetic::fullCatalogue())
        if (!(r.zone[0] == kHeavyZone && r.shape == ROOM3 && !r.spawnOnce)) rooms.push_back(r);
    SyntheticFacility f(rooms);
    engine::LogCapture log;
    ASSERT_TRUE(f.generate(42));
    EXPECT_TRUE(log.contains("No room template for zone 2 and shape 4; cell "));
    std::size_t skipped = 0;
    for (const PlannedRoom& cell : f.generator->layout.walk) skipped += cell.zone == kHeavyZone && cell.shape == ROOM3 && !cell.name;
    EXPECT_GT(skipped, 0u);
    EXPECT_EQ(f.rooms().size(), f.generator->layout.walk.size() - skipped);
    // The draws go on as they would have: the other rooms stand where they stood.
    SyntheticFacility full;
    engine::QuietStderr quiet;
    ASSERT_TRUE(full.generate(42));
    EXPECT_EQ(placements(f).front(), placements(full).front());
    EXPECT_EQ(placements(f).back(), placements(full).back());
}

TEST(GeneratorBadInput, AMissingStoryRoomTemplateIsReported) {
    std::vector<RoomDesc> rooms;
    for (const RoomDesc& r : synthetic::fullCatalogue())
        if (r.tag != "room079") rooms.push_back(r);
    SyntheticFacility f(rooms);
    engine::LogCapture log;
    ASSERT_TRUE(f.generate(42));
    EXPECT_TRUE(log.contains("The facility lacks room079: no room template carries that tag"));
}

TEST(GeneratorBadInput, ScenesTheGeneratorCannotWorkWithAreRefused) {
    struct Case {
        const char* what;
        int width, height;
        bool roomTemplate, catalogue;
        const char* logLine;
    };
    const std::vector<Case> cases = {
        {"a grid below 18 by 18", 17, 18, true, true, "Can't generate a 17 by 18 grid: each side must lie between 18 and 512"},
        {"a tiny grid", 3, 2, true, true, "Can't generate a 3 by 2 grid: each side must lie between 18 and 512"},
        {"a huge grid", 18, 100000, true, true, "Can't generate a 18 by 100000 grid: each side must lie between 18 and 512"},
        {"no base template", 18, 18, false, true, "Can't generate a map: the generator has no base room template"},
        {"no catalogue", 18, 18, true, false, "Can't generate a map: the scene holds no template catalogue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SyntheticFacility f;
        f.generator->MapWidth = c.width;
        f.generator->MapHeight = c.height;
        if (!c.roomTemplate) f.generator->roomTemplate = nullptr;
        if (!c.catalogue) f.world.destroy(f.catalogue->gameObject());
        f.world.runFrames(1);
        engine::LogCapture log;
        EXPECT_FALSE(f.generate(3));
        EXPECT_EQ(log.lines(engine::LogLevel::Error), std::vector<std::string>{c.logLine});
        EXPECT_EQ(f.generator->transform().childCount(), 0u);
    }
}

TEST(GeneratorBadInput, LargerGridsStillGiveAConnectedFacility) {
    engine::QuietStderr quiet;
    for (auto [w, h] : {std::pair{24, 18}, {18, 30}, {40, 40}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        SyntheticFacility f;
        f.generator->MapWidth = w;
        f.generator->MapHeight = h;
        ASSERT_TRUE(f.generate(11));
        EXPECT_EQ(f.rooms().size(), f.generator->layout.walk.size());
        EXPECT_EQ(f.rooms().front()->tag(), "start");
    }
}

// A custom-room loader that offers one room file in place of a built-in room.
class OneCustomRoom : public content::CustomRoomPort {
public:
    std::optional<std::vector<engine::TemplatePtr>> rooms(engine::World&) const override {
        // Built without a room record: the catalogue gives it the built-in one's.
        return std::vector<engine::TemplatePtr>{engine::makeTemplate("room2nuke", [](engine::GameObject& root) {
            root.createChild("Custom mesh").addComponent<engine::MeshRenderer>();
        })};
    }
};

TEST(Generator, ACustomRoomThatReplacedABuiltInRoomIsPlacedWithItsRecordAndTag) {
    SyntheticFacility f;
    f.world.provide<content::CustomRoomPort>(std::make_shared<OneCustomRoom>());
    // The built-in room's template is named after its tag, as the catalogue's swap expects.
    f.catalogue->LoadRooms();
    engine::QuietStderr quiet;
    ASSERT_TRUE(f.generate(42));
    const Rooms* nuke = nullptr;
    for (const Rooms* r : f.rooms())
        if (r->tag() == "room2nuke") nuke = r;
    ASSERT_NE(nuke, nullptr);
    EXPECT_EQ(nuke->Shape, ROOM2);
    EXPECT_EQ(nuke->zone[0], kHeavyZone);
    EXPECT_TRUE(nuke->spawnOnce);
    EXPECT_NE(nuke->transform().find("Custom mesh"), nullptr);
}

}  // namespace
}  // namespace mapgen
