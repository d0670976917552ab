// One cell placing its room: shape and angle from its open sides, the spawn
// room and the checkpoints on dead ends, and what a cell does without a room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.hpp"
#include "grid_walk_scene.hpp"

namespace mapgen {
namespace {

using gridwalktest::GridWalkScene;
using gridwalktest::roomNameOn;
using gridwalktest::roomOn;
using gridwalktest::roomTemplate;

// Checks each combination twice: once through cellPlacement alone, and once through a cell that
// places its room in a running world. A wrong table entry and a cell that applies the right entry
// wrongly therefore fail on different lines.
TEST(GridWalkCellPlacement, SixteenSideCombinations) {
    struct Case {
        bool up, down, left, right;
        int shape, angle;
    };
    // The angle grows by 90 as the opening moves from right to up, left and down. A dead end open
    // to the right gets 0, open upwards 90, to the left 180, downwards 270. A three-way follows
    // its closed side in the same direction, starting at left: left closed gives 0, down closed
    // 90. A cell with no open side has no direction of its own and gets the same result as one
    // open to the left.
    const Case cases[] = {
        {true, true, true, true, kWalkFourWay, 0},     {true, true, false, true, kWalkThreeWay, 0},
        {true, false, true, true, kWalkThreeWay, 90},  {true, true, true, false, kWalkThreeWay, 180},
        {false, true, true, true, kWalkThreeWay, 270}, {false, false, true, true, kWalkStraight, 0},
        {true, true, false, false, kWalkStraight, 90}, {true, false, false, true, kWalkCorner, 0},
        {true, false, true, false, kWalkCorner, 90},   {false, true, true, false, kWalkCorner, 180},
        {false, true, false, true, kWalkCorner, 270},  {false, false, false, true, kWalkDeadEnd, 0},
        {true, false, false, false, kWalkDeadEnd, 90}, {false, false, true, false, kWalkDeadEnd, 180},
        {false, true, false, false, kWalkDeadEnd, 270}, {false, false, false, false, kWalkDeadEnd, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("up ") + (c.up ? "1" : "0") + " down " + (c.down ? "1" : "0") + " left " +
                     (c.left ? "1" : "0") + " right " + (c.right ? "1" : "0"));
        EXPECT_EQ(cellPlacement(c.up, c.down, c.left, c.right), (CellPlacement{c.shape, c.angle}));

        GridWalkScene scene;
        // The default arguments leave the cell without a claim to the spawn room or a checkpoint,
        // so even the dead ends here take an ordinary room. Zone 2 differs from the default zone
        // 1, which makes a zone that is ignored show up in the room's name.
        MapSpriteSelector& cell = scene.addCell(c.up, c.down, c.left, c.right, 2);
        // Off the origin on purpose: a room left at the origin would otherwise pass the distance
        // check below.
        cell.transform().setPosition({20.48f, -40.96f, 0});
        scene.world.runFrames(1);
        engine::GameObject* room = roomOn(cell);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(roomNameOn(cell), gridwalktest::roomName(2, c.shape));
        EXPECT_LT(engine::distance(room->transform().position(), cell.transform().position()), 1e-4f);
        // The placement angle goes into the first Euler component. The other two stay at 270 and
        // 90 and stand the room up in the plane of the layout.
        const engine::Quat expected = engine::Quat::euler(static_cast<float>(c.angle), 270, 90);
        // Compares by angle and not by component, because a quaternion and its negative describe
        // the same rotation.
        EXPECT_LT(engine::angleBetween(room->transform().rotation(), expected), 0.01f);
        // Standing in the X-Y plane, the room's own up points along -z.
        EXPECT_LT(engine::distance(room->transform().up(), {0, 0, -1}), 1e-4f);
    }
}

TEST(GridWalkCellPlacement, SpawnRoomAndCheckpointsGoToTheFirstDeadEnds) {
    struct Case {
        const char* what;
        bool needspawn;
        // Selects which hub entries the cell may take: 0 gives entry 0, 1 gives entry 1 and then
        // 2, 2 gives entry 3. Both -1 and 3 select nothing.
        int checkZone;
        std::vector<int> emptyEntries;
        std::size_t checkpointCount;
        std::vector<std::string> placed;  // on three dead ends made one after another
    };
    const std::string deadEnd = gridwalktest::roomName(1, kWalkDeadEnd);
    // Each row lists what three equal dead ends get in turn. With the spawn wanted and checkZone
    // 0, the first takes the spawn room, the second checkpoint0, and the third finds both gone and
    // draws from the ordinary list. In the last row checkZone 2 asks for entry 3 of a list of two,
    // which must count as no checkpoint and not as an index past the end.
    const std::vector<Case> cases = {
        {"spawn before its checkpoint", true, 0, {}, 4, {"spawn", "checkpoint0", deadEnd}},
        {"entries 1 then 2", false, 1, {}, 4, {"checkpoint1", "checkpoint2", deadEnd}},
        {"entry 1 empty", false, 1, {1}, 4, {"checkpoint2", deadEnd, deadEnd}},
        {"entry 3", false, 2, {}, 4, {"checkpoint3", deadEnd, deadEnd}},
        {"no entry for 3", false, 3, {}, 4, {deadEnd, deadEnd, deadEnd}},
        {"no entry for -1", true, -1, {}, 4, {"spawn", deadEnd, deadEnd}},
        {"a hub with two entries", false, 2, {}, 2, {deadEnd, deadEnd, deadEnd}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridWalkScene scene;
        // Must come before the entries are emptied, since emptyEntries holds indices into the
        // resized list.
        scene.rooms->checkpoints.resize(c.checkpointCount);
        for (int entry : c.emptyEntries) scene.rooms->checkpoints[static_cast<std::size_t>(entry)] = nullptr;
        std::vector<MapSpriteSelector*> cells;
        // All three cells have the same settings, so a difference between their rooms can only
        // come from what earlier cells changed on the hub.
        for (int i = 0; i < 3; ++i) cells.push_back(&scene.addDeadEnd(c.needspawn, c.checkZone));
        scene.world.runFrames(1);
        std::vector<std::string> placed;
        for (MapSpriteSelector* cell : cells) placed.push_back(roomNameOn(*cell));
        EXPECT_EQ(placed, c.placed);
        EXPECT_EQ(scene.rooms->sp, c.needspawn);
        // A placed checkpoint must leave a null in its slot, which is what keeps the next dead end
        // from taking it again. The prefix "checkpoint" is ten characters long, so substr(10) of
        // "checkpoint2" yields entry 2.
        for (const std::string& name : placed) {
            if (name.starts_with("checkpoint")) {
                EXPECT_EQ(scene.rooms->checkpoints[std::stoul(name.substr(10))], nullptr);
            }
        }
    }
}

TEST(GridWalkCellPlacement, OnlyDeadEndsTakeSpecialRooms) {
    GridWalkScene scene;
    // Both cells ask for the spawn room and for checkpoint 0, so their shape is the one thing that
    // keeps them from getting either.
    MapSpriteSelector& straight = scene.addCell(true, true, false, false, 1, true, 0);
    MapSpriteSelector& fourWay = scene.addCell(true, true, true, true, 1, true, 0);
    scene.world.runFrames(1);
    EXPECT_EQ(roomNameOn(straight), gridwalktest::roomName(1, kWalkStraight));
    EXPECT_EQ(roomNameOn(fourWay), gridwalktest::roomName(1, kWalkFourWay));
    // The special rooms must also stay unclaimed on the hub, or a later dead end would go without
    // them.
    EXPECT_FALSE(scene.rooms->sp);
    EXPECT_NE(scene.rooms->checkpoints[0], nullptr);
}

TEST(GridWalkCellPlacement, SpecialCopiesAreActiveAndOrdinaryOnesKeepTheirTemplatesState) {
    GridWalkScene scene;
    scene.rooms->spawn = roomTemplate("spawn", false);
    scene.rooms->checkpoints[0] = roomTemplate("checkpoint0", false);
    // A single entry that is not one-off, so the ordinary dead end has just this inactive template
    // to draw.
    scene.rooms->lcz_rooms1 = {{roomTemplate("hidden", false), 1, false}};
    // The order of these three calls decides who gets what: the cells have equal settings and
    // claim the special rooms in the order they were made.
    MapSpriteSelector& spawn = scene.addDeadEnd(true, 0);
    MapSpriteSelector& checkpoint = scene.addDeadEnd(true, 0);
    MapSpriteSelector& ordinary = scene.addDeadEnd(true, 0);
    scene.world.runFrames(1);
    ASSERT_NE(roomOn(spawn), nullptr);
    ASSERT_NE(roomOn(checkpoint), nullptr);
    ASSERT_NE(roomOn(ordinary), nullptr);
    EXPECT_TRUE(roomOn(spawn)->activeSelf());
    EXPECT_TRUE(roomOn(checkpoint)->activeSelf());
    // The room is still found although it is inactive, because roomOn reads the cell's child and
    // not the active state.
    EXPECT_FALSE(roomOn(ordinary)->activeSelf());
    EXPECT_EQ(gridwalktest::templateNameOf(*roomOn(ordinary)), "hidden");
}

// A special room leaves the lists and the random sequence alone; an ordinary room draws once.
TEST(GridWalkCellPlacement, OnlyOrdinaryRoomsDraw) {
    struct Case {
        bool needspawn;
        int draws;
        std::size_t listLeft;
    };
    for (Case c : {Case{true, 0, 1}, Case{false, 1, 0}}) {
        SCOPED_TRACE(c.needspawn ? "spawn room" : "ordinary room");
        GridWalkScene scene;
        // The entry is one-off, so a pick shows in the list as well as in the random sequence: its
        // size falls from 1 to 0.
        scene.rooms->lcz_rooms1 = {{roomTemplate("once"), 1, true}};
        scene.addDeadEnd(c.needspawn, -1);
        // Seeded right before the frame, so that the draws made during the frame are the only ones
        // between the seed and the comparison.
        scene.world.random().seed(99);
        scene.world.runFrames(1);
        engine::Random twin(99);
        // Advances the twin by the expected number of draws. The next values then agree only if
        // the cell used up the same number.
        for (int i = 0; i < c.draws; ++i) twin.nextU32();
        EXPECT_EQ(scene.world.random().nextU32(), twin.nextU32());
        EXPECT_EQ(scene.rooms->lcz_rooms1.size(), c.listLeft);
    }
}

TEST(GridWalkCellPlacement, CellsWithoutARoomAreLoggedAndStayEmpty) {
    struct Case {
        const char* what;
        int zone;
        bool emptyList;
        bool roomless;
        const char* logged;
    };
    // The cells are open to the left and right, which makes them straight, shape 2. That is why
    // the messages name shape 2 and why the cases alter lcz_rooms2.
    const Case cases[] = {
        {"zone out of range", 4, false, false, "no grid-walk room list for zone 4, shape 2"},
        {"zone 0", 0, false, false, "no grid-walk room list for zone 0, shape 2"},
        {"empty list", 1, true, false, "zone 1, shape 2 is empty or its chances sum to 0"},
        {"entry without a room", 1, false, true, "names no template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridWalkScene scene;
        if (c.emptyList) scene.rooms->lcz_rooms2.clear();
        // The entry has a chance of 1 and can be picked, but there is nothing to copy. This
        // failure comes after the pick, unlike the empty list, where the pick itself yields
        // nothing.
        if (c.roomless) scene.rooms->lcz_rooms2 = {{nullptr, 1, false}};
        MapSpriteSelector& cell = scene.addCell(false, false, true, true, c.zone);
        engine::LogCapture log;
        engine::QuietStderr quiet;
        scene.world.random().seed(5);
        scene.world.runFrames(1);
        EXPECT_EQ(roomOn(cell), nullptr);
        EXPECT_TRUE(log.contains(c.logged));
        engine::Random twin(5);
        // One draw is spent even when the zone has no list at all, so a cell that stays empty
        // doesn't shift the rooms of the cells after it.
        twin.nextU32();
        EXPECT_EQ(scene.world.random().nextU32(), twin.nextU32()) << "the pick still draws once";
    }
}

TEST(GridWalkCellPlacement, AMissingSpawnRoomPassesTheDeadEndOn) {
    GridWalkScene scene;
    // With no template to copy, the same cell must go on to its checkpoint, and the hub's sp must
    // stay false because no spawn room was placed.
    scene.rooms->spawn = nullptr;
    MapSpriteSelector& cell = scene.addDeadEnd(true, 0);
    engine::LogCapture log;
    engine::QuietStderr quiet;
    scene.world.runFrames(1);
    EXPECT_EQ(roomNameOn(cell), "checkpoint0");
    EXPECT_FALSE(scene.rooms->sp);
    EXPECT_TRUE(log.contains("no spawn room"));
}

TEST(GridWalkCellPlacement, ACellWithoutAHubStaysEmpty) {
    GridWalkScene scene;
    // The hub and its lists still exist, but a lookup by the tag "Rooms" no longer finds them.
    // This has to happen before the first frame, in which the cell does its work.
    scene.hub->gameObject().setTag("Untagged");
    MapSpriteSelector& cell = scene.addDeadEnd(true, 0);
    engine::LogCapture log;
    engine::QuietStderr quiet;
    scene.world.runFrames(1);
    EXPECT_EQ(roomOn(cell), nullptr);
    EXPECT_FALSE(cell.rt);
    EXPECT_TRUE(log.contains("found no hub"));
}

}  // namespace
}  // namespace mapgen
