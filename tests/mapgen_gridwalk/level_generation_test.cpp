// Whole grid-walk generators in a scene: the cells they make, what the cells
// place, the turn and hide two seconds later, and scenes that lack something.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/log.hpp"
#include "grid_walk_scene.hpp"

namespace mapgen {
namespace {

using gridwalktest::cellsOf;
using gridwalktest::cellTemplate;
using gridwalktest::gridPointOf;
using gridwalktest::GridWalkScene;
using gridwalktest::roomNameOn;
using gridwalktest::roomOn;

// The tolerance is tiny next to the cell pitch of 20.48, so neighbouring cells can't be mistaken
// for each other.
bool near(engine::Vec3 a, engine::Vec3 b) { return engine::distance(a, b) < 1e-3f; }

struct PlacedCell {
    GridPoint at;
    std::string room;
    bool operator==(const PlacedCell&) const = default;
};

// Valid only while the generator is unturned, since gridPointOf reads x and y and the later turn
// brings every y to about 0. The result holds values and no pointers, so it may outlive its scene.
std::vector<PlacedCell> layoutOf(engine::GameObject& generator) {
    std::vector<PlacedCell> out;
    for (MapSpriteSelector* cell : cellsOf(generator)) out.push_back({gridPointOf(*cell), roomNameOn(*cell)});
    return out;
}

TEST(LevelGeneration, FortyCellsAtTheirPitchWithTheWalksSides) {
    engine::QuietStderr quiet;
    for (int seed : {1, 77, 1234567}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GridWalkScene scene(seed);
        // The cell template asks for neither the spawn room nor a checkpoint, which leaves each
        // cell to draw from the ordinary lists.
        LevelGeneration& generator = scene.addGenerator(1, cellTemplate(false, -1));
        engine::GameObject& object = generator.gameObject();
        // Two frames are enough for the generator to make its cells and for the cells to place
        // their rooms, and far too short for the turn. The generator component therefore still
        // exists and its walk can be compared below.
        scene.world.runFrames(2);

        const std::vector<MapSpriteSelector*> cells = cellsOf(object);
        ASSERT_EQ(cells.size(), 40u);
        ASSERT_EQ(generator.walk.cellGrid.size(), 40u);
        std::vector<GridPoint> order;
        for (MapSpriteSelector* cell : cells) {
            ASSERT_NE(cell, nullptr);
            const GridPoint p = gridPointOf(*cell);
            order.push_back(p);
            // The cell template is inactive, so this holds only if the generator switches its
            // copies on.
            EXPECT_TRUE(cell->gameObject().activeSelf());
            EXPECT_TRUE(near(cell->transform().position(), {20.48f * p.x, 20.48f * p.y, 0}));
            // Stops here if the position is unknown to the walk, because at() below would throw.
            ASSERT_TRUE(generator.walk.cellGrid.contains(p));
            const GridRoomCell& walked = generator.walk.cellGrid.at(p);
            EXPECT_EQ(cell->zone, 1);
            EXPECT_EQ(cell->type, walked.type);
            EXPECT_EQ(cell->up, walked.up);
            EXPECT_EQ(cell->down, walked.down);
            EXPECT_EQ(cell->left, walked.left);
            EXPECT_EQ(cell->right, walked.right);
            EXPECT_NE(roomOn(*cell), nullptr);
        }
        // Column by column from the lowest x, each column from the lowest y.
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
        // Needed beside the sort check, which accepts equal neighbours: 40 cells with one position
        // used twice would still count as sorted.
        EXPECT_EQ(std::set<GridPoint>(order.begin(), order.end()).size(), 40u);
    }
}

TEST(LevelGeneration, ASeedGivesOneLayout) {
    engine::QuietStderr quiet;
    // Builds a fresh scene for each call. A run uses up the hub's spawn room and checkpoints, so a
    // second layout in the same scene would differ even with the same seed. The cells ask for
    // special rooms here, which makes their places part of the comparison.
    auto layout = [](int seed) {
        GridWalkScene scene(seed);
        engine::GameObject& object = scene.addGenerator(2, cellTemplate(true, 1)).gameObject();
        scene.world.runFrames(2);
        return layoutOf(object);
    };
    EXPECT_EQ(layout(4242), layout(4242));
    EXPECT_NE(layout(4242), layout(4243));
}

TEST(LevelGeneration, OneSpawnRoomAcrossGenerators) {
    engine::QuietStderr quiet;
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GridWalkScene scene(seed);
        // Both generators read the same hub, so the claim made by a cell of one must hold for the
        // cells of the other, although they lie in different zones.
        engine::GameObject& first = scene.addGenerator(1, cellTemplate(true, -1)).gameObject();
        engine::GameObject& second = scene.addGenerator(3, cellTemplate(true, -1)).gameObject();
        scene.world.runFrames(2);

        std::vector<MapSpriteSelector*> cells = cellsOf(first);
        const std::vector<MapSpriteSelector*> more = cellsOf(second);
        // Puts the cells in the order they were made, first generator first, because the search
        // for the first dead end below relies on that order.
        cells.insert(cells.end(), more.begin(), more.end());
        ASSERT_EQ(cells.size(), 80u);
        int spawns = 0;
        MapSpriteSelector* firstDeadEnd = nullptr;
        MapSpriteSelector* spawnCell = nullptr;
        for (MapSpriteSelector* cell : cells) {
            // Works out the shape from the sides again and not from the room's name, since a dead
            // end holding the spawn room no longer carries a dead end's name.
            const bool deadEnd = cellPlacement(cell->up, cell->down, cell->left, cell->right).shape == kWalkDeadEnd;
            if (deadEnd && !firstDeadEnd) firstDeadEnd = cell;
            if (roomNameOn(*cell) == "spawn") {
                ++spawns;
                spawnCell = cell;
            }
        }
        EXPECT_EQ(spawns, 1);
        // The first dead end counts in the order the cells were made, column by column, and not in
        // the order the walk found them.
        EXPECT_EQ(spawnCell, firstDeadEnd);
        EXPECT_TRUE(scene.rooms->sp);
    }
}

TEST(LevelGeneration, TurnsFlatAndHidesItsZoneAfterTwoSeconds) {
    engine::QuietStderr quiet;
    GridWalkScene scene;
    LevelGeneration& generator = scene.addGenerator(1, cellTemplate(false, -1));
    engine::GameObject& object = generator.gameObject();
    // Fetched before the run, so the object can still be examined through this pointer once it is
    // hidden.
    engine::GameObject* zoneObject = scene.world.findWithTag("RoomsLCZ");
    ASSERT_NE(zoneObject, nullptr);

    // Stops just short of the two seconds. Together with the 0.2 seconds below, this pins the
    // moment between 1.9 and 2.1.
    scene.world.runFor(1.9);
    EXPECT_LT(engine::angleBetween(object.transform().rotation(), engine::Quat::identity()), 0.01f);
    EXPECT_TRUE(zoneObject->activeSelf());
    EXPECT_NE(object.getComponent<LevelGeneration>(), nullptr);

    scene.world.runFor(0.2);
    EXPECT_LT(engine::angleBetween(object.transform().rotation(), engine::Quat::euler(90, 0, 0)), 0.01f);
    EXPECT_FALSE(zoneObject->activeSelf());
    EXPECT_TRUE(scene.world.findWithTag("RoomsHCZ"));
    EXPECT_TRUE(scene.world.findWithTag("RoomsEZ"));
    // The generator component removes itself after the turn, so the reference taken above must not
    // be used from here on. The checks go through the object, which stays.
    EXPECT_EQ(object.getComponent<LevelGeneration>(), nullptr);
    for (MapSpriteSelector* cell : cellsOf(object)) {
        const engine::Vec3 at = cell->transform().position();
        // The quarter turn about x lays the layout's y axis along z. The heights become 0 while
        // the x positions keep their multiples of the pitch.
        EXPECT_NEAR(at.y, 0, 1e-3f);
        // The small offset keeps a rounding error below a multiple from looking like a whole
        // pitch. Without it, 20.4799 would leave a remainder of 20.4799; with it, 20.4809 leaves
        // 0.0009.
        EXPECT_NEAR(std::fmod(std::fabs(at.x) + 1e-3f, 20.48f), 0, 2e-3f);
        engine::GameObject* room = roomOn(*cell);
        ASSERT_NE(room, nullptr);
        // Before the turn the rooms' up pointed along -z. The angle of 90 in the cell and the turn
        // of the generator have to fit together for the rooms to end upright.
        EXPECT_TRUE(near(room->transform().up(), engine::Vec3::up()));
    }
}

TEST(LevelGeneration, EachZoneHidesItsOwnObject) {
    engine::QuietStderr quiet;
    struct Case {
        int zone;
        const char* hidden;  // none for a zone out of range
    };
    for (Case c : {Case{1, "RoomsLCZ"}, Case{2, "RoomsHCZ"}, Case{3, "RoomsEZ"}, Case{7, nullptr}}) {
        SCOPED_TRACE("zone " + std::to_string(c.zone));
        GridWalkScene scene;
        scene.addGenerator(c.zone, cellTemplate(false, -1));
        std::map<std::string, engine::GameObject*> zones;
        // The objects are looked up before the run, so that the check below reaches the hidden one
        // as well.
        for (const char* tag : {"RoomsLCZ", "RoomsHCZ", "RoomsEZ"}) zones[tag] = scene.world.findWithTag(tag);
        scene.world.runFor(2.1);
        // Also checks that the other two zones stay visible. The test for null has to come first,
        // because a string can't be compared with a null pointer. For zone 7 it makes all three
        // objects count as visible.
        for (auto& [tag, zoneObject] : zones) EXPECT_EQ(zoneObject->activeSelf(), !(c.hidden && tag == c.hidden)) << tag;
    }
}

TEST(LevelGeneration, RoomCountsAndHalfSizes) {
    struct Case {
        const char* what;
        engine::Vec2 half;
        int count;
        std::size_t cells;
        bool turned;
        const char* logged;  // none when nothing is to be logged
    };
    // A half size of 1 gives 2 x 2 places, so a count of 40 is cut to 4 and the walk ends without
    // an error. With 1.4 the grid still has four places but the clamped count is higher, so the
    // walk runs out of room, says so, and the four cells are kept and turned. With 0.4 the half
    // size rounds to 0 and not even the start cell fits.
    const Case cases[] = {
        {"one room", {1000, 1000}, 1, 1, false, nullptr},
        {"two rooms", {1000, 1000}, 2, 2, true, nullptr},
        {"count clamped to a 2 x 2 grid", {1, 1}, 40, 4, true, nullptr},
        {"grid smaller than its clamped count", {1.4f, 1.4f}, 40, 4, true, "no free cell left"},
        {"half size rounding to none", {0.4f, 1000}, 40, 0, false, "no place for its start cell"},
        {"negative half size", {-3, 3}, 40, 0, false, "no place for its start cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridWalkScene scene;
        LevelGeneration& generator = scene.addGenerator(2, cellTemplate(false, -1));
        // Both values are set before the first frame, as the layout is made from them once the
        // world runs.
        generator.gridHalfSize = c.half;
        generator.roomCount = c.count;
        engine::GameObject& object = generator.gameObject();
        engine::LogCapture log;
        engine::QuietStderr quiet;
        // Runs well past the two seconds, so a generator that hasn't turned by now is not merely
        // late.
        scene.world.runFor(3.0);
        const std::vector<MapSpriteSelector*> cells = cellsOf(object);
        EXPECT_EQ(cells.size(), c.cells);
        const bool turned = engine::angleBetween(object.transform().rotation(), engine::Quat::euler(90, 0, 0)) < 0.01f;
        EXPECT_EQ(turned, c.turned);
        // Turning and removing the component go together. A single room never reaches a last step
        // of the walk, and its generator neither turns nor goes away.
        EXPECT_EQ(object.getComponent<LevelGeneration>() == nullptr, c.turned);
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        } else {
            EXPECT_FALSE(log.contains("no free cell") || log.contains("nothing is laid out"));
        }
        if (c.cells == 4) {
            // In a full 2 x 2 grid every cell has two neighbours: the one at 0,0 is open to the
            // left and down, and the other two sides face the edge.
            for (MapSpriteSelector* cell : cells) EXPECT_EQ(int(cell->up) + cell->down + cell->left + cell->right, 2);
        }
        if (c.cells == 1) {
            EXPECT_FALSE(cells[0]->up || cells[0]->down || cells[0]->left || cells[0]->right);
            EXPECT_EQ(cells[0]->type, 1);
        }
    }
}

TEST(LevelGeneration, ScenesThatLackSomethingAreLogged) {
    struct Case {
        const char* what;
        bool hub;
        engine::TemplatePtr cell;
        const char* logged;
    };
    // Each row takes away one thing the generator needs: the hub, the template, or the component
    // on the template. The bare template can be copied, but its copy could not hold a cell's sides
    // or zone.
    const Case cases[] = {
        {"no hub", false, cellTemplate(false, -1), "found no hub"},
        {"no cell template", true, nullptr, "no cell template"},
        {"a cell template without its component", true, gridwalktest::roomTemplate("bare"), "carries no cell component"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridWalkScene scene;
        // Deactivating the object is enough to hide the hub from the lookup, although its tag and
        // components are unchanged.
        if (!c.hub) scene.hub->gameObject().setActive(false);
        engine::GameObject& object = scene.addGenerator(1, c.cell).gameObject();
        engine::LogCapture log;
        engine::QuietStderr quiet;
        scene.world.runFor(2.1);
        // The run goes past the time of the turn, so this also covers cells that would be made
        // late or left behind half finished.
        EXPECT_EQ(object.transform().childCount(), 0u);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

}  // namespace
}  // namespace mapgen
