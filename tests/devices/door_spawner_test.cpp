// Doors at the placed rooms' markers: start states, the hand-back, and one
// working door per opening once the duplicates are gone.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "testkit/devices/door_fixture.hpp"
#include "engine/core/providers.hpp"
#include "engine/platform/log.hpp"
#include "mapgen/doors/door_spawner.hpp"
#include "save/api/loaded_level_hand_over.hpp"
#include "frontend/api/loading_screen_service.hpp"
#include "testkit/mapgen/synthetic_facility.hpp"
#include "world/room_templates.hpp"
#include "testkit/frontend/fake_frontend.hpp"
#include "testkit/save/fake_save.hpp"

namespace devices {
namespace {

using testkit::RecordingLoadingScreen;
using testkit::RecordingHandOver;

using mapgen::DoorSpawner;
using mapgen::DoorStartState;

// The rows stand on both sides of each border: 170 to 179 opens a door that will slam, 220 to 229
// opens it plainly, and the other draws listed leave it shut. Moving a border by one makes a row
// fail, for instance 169 or 180.
TEST(DoorStartState, FollowsTheDraw) {
    struct Case {
        int draw;
        DoorStartState state;
    };
    const std::vector<Case> cases = {
        {0, DoorStartState::Closed},           {169, DoorStartState::Closed},        {170, DoorStartState::OpenedAndSlams},
        {175, DoorStartState::OpenedAndSlams}, {179, DoorStartState::OpenedAndSlams}, {180, DoorStartState::Closed},
        {219, DoorStartState::Closed},         {220, DoorStartState::Opened},        {225, DoorStartState::Opened},
        {229, DoorStartState::Opened},         {230, DoorStartState::Closed},        {249, DoorStartState::Closed},
    };
    for (const Case& c : cases) EXPECT_EQ(mapgen::doorStartState(c.draw), c.state) << c.draw;
}



// The spawner shares its object with the recording loading screen. The pointers refer to
// components that live in world, so they are good as long as the scene is.
struct SpawnerScene {
    engine::World world;
    DoorSpawner* spawner = nullptr;
    RecordingLoadingScreen* screen = nullptr;

    SpawnerScene() {
        engine::GameObject& loading = world.createObject("Loading screen");
        screen = &loading.addComponent<RecordingLoadingScreen>();
        spawner = &loading.addComponent<DoorSpawner>();
        spawner->Door1 = fixture::doorTemplate("Door1");
        spawner->Door2 = fixture::doorTemplate("Door2");
    }
    // The tag doubles as the object's name. The turn is in degrees about the vertical axis.
    engine::GameObject& marker(const char* tag, engine::Vec3 at, float turn = 0) {
        engine::GameObject& m = world.createObject(tag);
        m.setTag(tag);
        m.transform().setPosition(at);
        m.transform().setEulerAngles({0, turn, 0});
        return m;
    }
};

TEST(DoorSpawner, StartStatesComeFromOneDrawPerOrdinaryDoor) {
    std::map<DoorStartState, int> seen;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SpawnerScene s;
        // The marker of the second kind is made between the two ordinary ones, yet its door is
        // expected last in the list. Ordinary doors are spawned first, and the sequence of draws
        // depends on that order.
        s.marker("Door1Spawn", {0, 0, 0});
        s.marker("Door2Spawn", {10, 0, 0});
        s.marker("Door1Spawn", {20, 0, 0});
        // Seeding comes after the scene is built, so draws made during the set-up cannot shift the
        // sequence that the replica follows.
        s.world.random().seed(seed);
        // Each door draws its own number when it is made, then the spawner draws
        // for its start state; the second kind only draws its own number.
        engine::Random replica(seed);
        std::vector<DoorStartState> expected;
        for (int i = 0; i < 2; ++i) {
            // The result is thrown away; the call just moves the replica past the door's own
            // number so that the next draw is the start state.
            replica.range(1, 999999999);
            expected.push_back(mapgen::doorStartState(replica.range(0, 250)));
        }
        s.spawner->SpawnDoors();
        ASSERT_EQ(s.spawner->doors.size(), 3u);
        for (std::size_t i = 0; i < 2; ++i) {
            auto* door = dynamic_cast<DoorScript*>(s.spawner->doors[i].get());
            ASSERT_NE(door, nullptr);
            EXPECT_TRUE(door->DoorGeneration);
            // Both open states start the door open, and zev079close tells them apart: it is set
            // for OpenedAndSlams alone.
            EXPECT_EQ(door->opened, expected[i] != DoorStartState::Closed) << "seed " << seed;
            EXPECT_EQ(door->zev079close, expected[i] == DoorStartState::OpenedAndSlams) << "seed " << seed;
            ++seen[expected[i]];
        }
        auto* second = dynamic_cast<DoorScript*>(s.spawner->doors[2].get());
        EXPECT_EQ(second->gameObject().name(), "Door2(Clone)");
        EXPECT_FALSE(second->opened);
    }
    // These guard against a comparison that passes because a state did not occur. 300 seeds with
    // two doors give 600 draws, and ten values in about 250 open a door in each way, so some 24 of
    // each are to be expected.
    EXPECT_GT(seen[DoorStartState::Opened], 0);
    EXPECT_GT(seen[DoorStartState::OpenedAndSlams], 0);
    EXPECT_GT(seen[DoorStartState::Closed], 0);
}

TEST(DoorSpawner, ANewGameReportsBackToTheLoadingScreen) {
    SpawnerScene s;
    // Two markers half a unit apart and facing opposite ways stand for one opening seen from both
    // of its rooms. Both get a door at first.
    s.marker("Door1Spawn", {0, 0, 0}, 90);
    s.marker("Door1Spawn", {0, 0, 0.5f}, 270);
    s.marker("Door1Spawn", {50, 0, 0}).setActive(false);  // not found, no door
    s.spawner->SpawnDoors();
    EXPECT_EQ(s.screen->nextCalls, 1);
    // The number of calls alone would not show the order; this value was recorded at the moment of
    // the call, so the doors were already reported as spawned by then.
    EXPECT_TRUE(s.screen->doorsSpawnedAtNext);
    ASSERT_EQ(s.spawner->doors.size(), 2u);
    EXPECT_EQ(s.spawner->doorSpawners.size(), 2u);
    // At the marker's place and turn, on their own in the scene.
    const engine::Transform& t = engine::componentOf(s.spawner->doors[1].get())->transform();
    EXPECT_FLOAT_EQ(t.position().z, 0.5f);
    EXPECT_NEAR(t.eulerAngles().y, 270, 1e-3);
    EXPECT_EQ(t.parent(), nullptr);
    // The duplicate check runs a second later and leaves one.
    s.world.runFor(1.1);
    int working = 0;
    // The list still has an entry for the removed duplicate, but that handle now tests false.
    // Adding up the handles that test true therefore counts the doors that are left.
    for (auto& d : s.spawner->doors) working += bool(d);
    EXPECT_EQ(working, 1);
    EXPECT_TRUE(s.spawner->gameObject().activeSelf());
}

// Loading takes another way out than a new game: the player's input is switched on, the save is
// handed over in a fixed order, the loading screen is not told to go on, and the spawner's object
// is switched off. No markers are needed for that.
TEST(DoorSpawner, AfterALoadControlGoesBackToThePlayer) {
    SpawnerScene s;
    auto& hub = s.world.createObject("Hub").addComponent<world::RoomTemplates>();
    engine::GameObject& input = s.world.createObject("Input");
    input.setActive(false);
    hub.input = &input;
    auto& handOver = s.world.createObject("Save").addComponent<RecordingHandOver>();
    s.spawner->SpawnDoorsLoad();
    EXPECT_TRUE(input.activeSelf());
    EXPECT_EQ(handOver.calls, (std::vector<std::string>{"player", "statue", "squad"}));
    EXPECT_EQ(s.screen->nextCalls, 0);
    EXPECT_FALSE(s.spawner->gameObject().activeSelf());
}

TEST(DoorSpawner, MissingTemplatesAreLoggedAndKeepTheDraws) {
    SpawnerScene s;
    // This template builds an empty object, so there is no door to draw its own number. The draw
    // for the start state is made all the same, which is why the replica makes one draw where a
    // real door would take two.
    s.spawner->Door1 = engine::makeTemplate("Not a door", [](engine::GameObject&) {});
    s.marker("Door1Spawn", {0, 0, 0});
    s.world.random().seed(5);
    engine::Random replica(5);
    replica.range(0, 250);
    engine::LogCapture log;
    s.spawner->SpawnDoors();
    EXPECT_TRUE(log.contains("Door template Not a door carries no door record"));
    EXPECT_TRUE(s.spawner->doors.empty());
    // Comparing the next raw number shows that both generators stand at the same point, so
    // whatever draws after the spawner is not shifted by a bad template.
    EXPECT_EQ(s.world.random().nextU32(), replica.nextU32());
    EXPECT_EQ(s.screen->nextCalls, 1);
}

// The edges between occupied cells: where one working door must stand.
std::vector<engine::Vec3> openings(const mapgen::FacilityGrid& grid) {
    std::vector<engine::Vec3> out;
    // Looking from each cell just towards higher x and higher y finds a shared edge once, not from
    // both sides. The grid is also asked about positions beyond its width and height, so occupied
    // must accept them.
    for (int x = 0; x <= grid.width(); ++x)
        for (int y = 0; y <= grid.height(); ++y) {
            if (!grid.occupied(x, y)) continue;
            // The edge lies half a cell on from the cell's centre: cells (2,3) and (3,3) give x =
            // 2.5 and z = 3 cell sizes. The grid's y becomes the world's z.
            if (grid.occupied(x + 1, y)) out.push_back({(x + 0.5f) * mapgen::kCellSize, 0, y * mapgen::kCellSize});
            if (grid.occupied(x, y + 1)) out.push_back({x * mapgen::kCellSize, 0, (y + 0.5f) * mapgen::kCellSize});
        }
    return out;
}

TEST(DoorSpawner, AGeneratedFacilityHasOneWorkingDoorPerOpening) {
    engine::QuietStderr quiet;
    for (int seed : {1, 42, 1234567}) {
        SCOPED_TRACE(seed);
        mapgen::synthetic::SyntheticFacility facility;
        ASSERT_TRUE(facility.generate(seed));
        engine::GameObject& loading = facility.world.createObject("Loading screen");
        auto& spawner = loading.addComponent<DoorSpawner>();
        spawner.Door1 = fixture::doorTemplate("Door1");
        spawner.Door2 = fixture::doorTemplate("Door2");
        spawner.SpawnDoors();
        // The duplicates go one second after spawning, so counting before this would still find
        // the doors of both neighbouring rooms.
        facility.world.runFor(1.1);

        const auto edges = openings(facility.generator->layout.MapTemp);
        const auto working = facility.world.findObjectsOfType<DoorScript>();
        // Equal totals together with exactly one door at each edge leave no room for a stray door
        // elsewhere; neither check would show that alone.
        EXPECT_EQ(working.size(), edges.size());
        for (engine::Vec3 edge : edges) {
            int here = 0;
            for (const DoorScript* door : working) here += engine::distance(door->transform().position(), edge) < 0.01f;
            EXPECT_EQ(here, 1) << edge.x << "," << edge.z;
        }
    }
}

}  // namespace
}  // namespace devices
