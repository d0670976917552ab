// The named-room queues: the probing rule and where the table puts rooms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.hpp"
#include "mapgen/cellgrid/room_queues.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"

namespace mapgen {
namespace {

TEST(SetRoom, ProbesFromItsPositionThenWrapsToTheSectionStart) {
    struct Case {
        const char* what;
        std::vector<int> taken;
        int pos, min, max;
        int expectedSlot;  // -1: not placed
        const char* logLine;
    };
    const std::vector<Case> cases = {
        {"its own slot", {}, 3, 1, 4, 3, nullptr},
        {"the next free slot", {3}, 3, 1, 4, 4, nullptr},
        // Slot 1 is the section's first; wrapping to it keeps the room, where
        // wrapping to the slot after it lost the room with slot 1 still free.
        {"wraps to the section start", {2, 3, 4}, 3, 1, 4, 1, nullptr},
        {"a full section", {1, 2, 3, 4}, 3, 1, 4, -1, "couldn't place room2zevs"},
        {"an empty section", {}, 0, 1, 0, -1, "Can't place room2zevs"},
        {"a start position before the section is still probed", {}, 0, 1, 4, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomQueues queues(10);
        for (int slot : c.taken) queues.fix("other", ROOM2, slot);
        engine::LogCapture log;
        bool placed = queues.SetRoom("room2zevs", ROOM2, c.pos, c.min, c.max);
        EXPECT_EQ(placed, c.expectedSlot >= 0);
        for (int slot = 0; slot < 10; ++slot)
            EXPECT_EQ(queues.at(ROOM2, slot) == "room2zevs", slot == c.expectedSlot) << "slot " << slot;
        EXPECT_EQ(log.lines(), c.logLine ? std::vector<std::string>{c.logLine} : std::vector<std::string>{});
    }
}

TEST(RoomQueues, SlotsOutsideTheQueueHoldNothing) {
    RoomQueues queues(4);
    engine::LogCapture log;
    queues.fix("room2nuke", ROOM2, 4);
    EXPECT_TRUE(queues.at(ROOM2, 4).empty());
    EXPECT_TRUE(queues.at(6, 0).empty());
    EXPECT_TRUE(queues.at(ROOM2, -1).empty());
    EXPECT_TRUE(log.contains("outside the room queue"));
}

TEST(QueueLength, IsTheWidthShareOrOneMoreThanAnyShapeTotal) {
    ShapeCounts counts;
    EXPECT_EQ(queueLength(18, counts), 49);
    counts.Room2Amount = {20, 20, 20};
    EXPECT_EQ(queueLength(18, counts), 61);
}

// The slots of every named room, as "shape:slot name".
std::vector<std::string> namedSlots(const RoomQueues& q) {
    std::vector<std::string> out;
    for (int shape = ROOM1; shape <= ROOM4; ++shape)
        for (int slot = 0; slot < q.MaxRooms(); ++slot)
            if (q.holds(shape, slot)) out.push_back(std::to_string(shape) + ":" + std::to_string(slot) + " " + q.at(shape, slot));
    return out;
}

TEST(NamedRooms, FillTheirZonesSectionsInTableOrder) {
    ShapeCounts counts;
    counts.Room1Amount = {5, 6, 4};
    counts.Room2Amount = {12, 10, 11};
    counts.Room2CAmount = {3, 2, 2};
    counts.Room3Amount = {4, 4, 5};
    counts.Room4Amount = {1, 1, 1};
    RoomQueues q(queueLength(18, counts));
    engine::LogCapture log;
    queueNamedRooms(q, counts, 0.5f);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(namedSlots(q), (std::vector<std::string>{
                                 // dead ends: light 0..4, heavy 5..10, entrance 11..14; "exit1"
                                 // probes slot 11 first though its section starts one later
                                 "1:0 start", "1:1 roompj", "1:2 914", "1:3 room1archive", "1:4 room205",
                                 "1:5 room079", "1:6 room106", "1:7 008", "1:8 room035", "1:9 coffin",
                                 "1:11 exit1", "1:12 gateaentrance", "1:13 room1lifts",
                                 // straight: light 0..11, heavy 12..21, entrance 22..32
                                 "2:0 room2closets", "2:1 room2testroom2", "2:2 room2zevs", "2:3 room2storage",
                                 "2:4 room2gw_b", "2:6 room2sl", "2:7 room012", "2:8 room2zevs2", "2:9 room1123",
                                 "2:10 room2elevator", "2:13 room2nuke", "2:14 room2tunnel", "2:16 room049",
                                 "2:18 room2shaft", "2:19 testroom", "2:21 room2servers", "2:23 room2poffices",
                                 "2:24 room2cafeteria", "2:25 room2sroom", "2:26 room2servers2", "2:27 room2offices",
                                 "2:28 room2offices4", "2:29 room860", "2:30 medibay", "2:31 room2poffices2",
                                 "2:32 room2offices2",
                                 // corners: light 0..2, heavy 3..4, entrance 5..6
                                 "3:0 lockroom", "3:1 room1162", "3:4 room2cpit", "3:5 room2ccont", "3:6 lockroom2",
                                 // three-way: light 0..3, heavy 4..7, entrance 8..12
                                 "4:2 room3storage", "4:5 room513", "4:6 room966", "4:9 room3servers",
                                 "4:10 room3offices", "4:11 room3servers2",
                                 "5:0 room4info"}));
}

TEST(NamedRooms, FixedEntriesOverwriteAndShortSectionsLoseRooms) {
    ShapeCounts counts;
    counts.Room1Amount = {1, 5, 5};
    counts.Room2Amount = {12, 10, 11};
    counts.Room2CAmount = {1, 1, 1};
    counts.Room3Amount = {4, 1, 5};
    counts.Room4Amount = {0, 1, 1};
    RoomQueues q(queueLength(18, counts));
    engine::LogCapture log;
    queueNamedRooms(q, counts, 0.2f);
    // One light dead end: the four queued ones have no section.
    for (const char* name : {"roompj", "914", "room1archive", "room205"})
        EXPECT_TRUE(log.contains(std::string("Can't place ") + name)) << name;
    // One light corner: "room1162" takes slot 0 over "lockroom".
    EXPECT_EQ(q.at(ROOM2C, 0), "room1162");
    // One heavy three-way: "room966" lands on "room513".
    EXPECT_EQ(q.at(ROOM3, 4), "room966");
    // No light four-way: "room4info" sits in slot 0, for the first four-way met.
    EXPECT_EQ(q.at(ROOM4, 0), "room4info");
    // One entrance corner: "lockroom2" lies past the last corner the walk meets.
    EXPECT_EQ(q.at(ROOM2C, 2), "room2ccont");
    EXPECT_EQ(q.at(ROOM2C, 3), "lockroom2");
}

}  // namespace
}  // namespace mapgen
