// Overlap detection by boxes and the repair by a half turn or an exchange.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.hpp"
#include "testkit/mapgen/synthetic_facility.hpp"

namespace mapgen {
namespace {

using synthetic::RoomDesc;
using synthetic::SyntheticFacility;

// A straight light-zone room.
RoomDesc straight(std::string tag, float halfSize = 9.5f, float boxOffset = 0) {
    RoomDesc desc{std::move(tag), ROOM2, {1, 0, 0, 0}, 0, true};
    desc.halfSize = halfSize;
    desc.boxOffset = boxOffset;
    return desc;
}

// A box that reaches 17.5 units towards its unturned up side, into the next cell.
RoomDesc intruder() { return straight("intruder", 9.5f, 8); }

// A room that is never an exchange candidate for the others: its zone list differs.
RoomDesc fixedNeighbour(std::string tag) {
    RoomDesc desc = straight(std::move(tag));
    desc.zone = {1, 2, 0, 0};
    return desc;
}

Rooms* place(SyntheticFacility& f, const std::string& tag, int x, int z, int angle = 0) {
    engine::GameObject* room = f.generator->CreateRoom(1, ROOM2, x * kCellSize, 0, z * kCellSize, tag);
    EXPECT_NE(room, nullptr) << tag;
    Rooms* record = room->getComponent<Rooms>();
    record->angle = angle;
    room->transform().setRotation(engine::Quat::euler(0, static_cast<float>(angle), 0));
    MapGenerator::FindRoomMesh(*record);
    return record;
}

TEST(RoomsOverlap, BoxesThatTouchOverlap) {
    struct Case {
        const char* what;
        RoomDesc other;
        bool overlap;
    };
    const std::vector<Case> cases = {
        {"apart", straight("b", 9.5f), false},
        {"touching faces", straight("b", kCellSize / 2), true},
        {"intruding", straight("b", 12), true},
        {"no box at all", [] { auto s = straight("b", 30); s.box = false; return s; }(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomDesc a = straight("a", kCellSize / 2);
        SyntheticFacility f({a, c.other});
        Rooms* ra = place(f, "a", 0, 0);
        Rooms* rb = place(f, "b", 1, 0);
        EXPECT_EQ(MapGenerator::RoomsOverlap(*ra, *rb), c.overlap);
        EXPECT_EQ(MapGenerator::RoomsOverlap(*rb, *ra), c.overlap);
    }
}

TEST(FindRoomMesh, PrefersTheMeshWithTheEntryTrigger) {
    auto templ = engine::makeTemplate("two meshes", [](engine::GameObject& root) {
        root.setTag("two meshes");
        root.addComponent<Rooms>().Shape = ROOM1;
        root.createChild("Plain").addComponent<engine::MeshRenderer>();
        engine::GameObject& inactive = root.createChild("Hidden");
        inactive.addComponent<engine::MeshRenderer>();
        inactive.addComponent<world::AmbienceRoom>();
        inactive.setActive(false);
        engine::GameObject& main = root.createChild("Main");
        main.addComponent<engine::MeshRenderer>();
        main.addComponent<world::AmbienceRoom>();
    });
    SyntheticFacility f(std::vector<RoomDesc>{});
    f.catalogue->Objects.push_back(templ);
    engine::GameObject* room = f.generator->CreateRoom(1, ROOM1, 0, 0, 0, std::string("two meshes"));
    ASSERT_NE(room, nullptr);
    Rooms* record = room->getComponent<Rooms>();
    EXPECT_EQ(record->obj->name(), "Main");
    // Without an entry trigger the first mesh in hierarchy order is the room's.
    room->transform().find("Main")->gameObject().setActive(false);
    MapGenerator::FindRoomMesh(*record);
    EXPECT_EQ(record->obj->name(), "Plain");
}

TEST(OverlapRepair, AHalfTurnThatClearsTheOverlapIsKept) {
    struct Case {
        int angle, neighbourRow, keptAngle;
    };
    // The turned angle is kept as it is, even past 360.
    for (Case c : {Case{0, 1, 180}, Case{180, -1, 360}}) {
        SCOPED_TRACE(c.angle);
        SyntheticFacility f({intruder(), straight("neighbour")});
        Rooms* room = place(f, "intruder", 0, 0, c.angle);
        place(f, "neighbour", 0, c.neighbourRow);
        engine::LogCapture log;
        f.generator->PreventRoomOverlap(*room);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"DetectedOverlap: intruder, neighbour", "ROOM2 turning succesful! intruder"}));
        EXPECT_EQ(room->angle, c.keptAngle);
        EXPECT_EQ(room->x, 0);
        EXPECT_EQ(room->z, 0);
    }
}

TEST(OverlapRepair, AnExchangeIsKeptWhenNeitherRoomOverlapsAfterwards) {
    SyntheticFacility f({intruder(), fixedNeighbour("above"), fixedNeighbour("below"), straight("spare"), straight("checkpoint1"),
                         [] { auto s = straight("other zone"); s.zone = {2, 0, 0, 0}; return s; }()});
    Rooms* room = place(f, "intruder", 0, 0);
    place(f, "above", 0, 1);
    place(f, "below", 0, -1);
    place(f, "checkpoint1", 3, 0);  // never moved by an exchange
    place(f, "other zone", 4, 0);   // another zone list: no candidate
    Rooms* spare = place(f, "spare", 6, 0, 90);
    engine::GameObject& holder = room->transform().parent()->gameObject();
    engine::LogCapture log;
    f.generator->PreventRoomOverlap(*room);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"DetectedOverlap: intruder, above", "Room re-placing successful! intruder"}));
    EXPECT_EQ(room->x, 6);
    EXPECT_EQ(room->angle, 90);
    EXPECT_EQ(spare->x, 0);
    EXPECT_EQ(spare->angle, 0);
    EXPECT_FLOAT_EQ(room->transform().position().x, 6 * kCellSize);
    EXPECT_FLOAT_EQ(spare->transform().position().x, 0);
    // Only the rooms move: the holder stays on the cell where the walk put it.
    EXPECT_FLOAT_EQ(holder.transform().position().x, 0);
    EXPECT_EQ(holder.getComponent<Rooms>()->x, 0);
}

TEST(OverlapRepair, AnExchangeThatStillOverlapsIsUndone) {
    SyntheticFacility f({intruder(), fixedNeighbour("above"), fixedNeighbour("below"), straight("spare"),
                         fixedNeighbour("spare above")});
    Rooms* room = place(f, "intruder", 0, 0);
    place(f, "above", 0, 1);
    place(f, "below", 0, -1);
    Rooms* spare = place(f, "spare", 6, 0);
    place(f, "spare above", 6, 1);
    engine::LogCapture log;
    f.generator->PreventRoomOverlap(*room);
    EXPECT_EQ(log.lines().back(), "Couldn't fix overlap issue for room intruder");
    EXPECT_EQ(room->x, 0);
    EXPECT_EQ(room->angle, 0);
    EXPECT_EQ(spare->x, 6);
    EXPECT_FLOAT_EQ(room->transform().position().x, 0);
    EXPECT_FLOAT_EQ(spare->transform().position().x, 6 * kCellSize);
    EXPECT_TRUE(MapGenerator::RoomsOverlap(*room, *f.rooms()[1]));
}

TEST(OverlapRepair, ExemptAndUncheckedRoomsAreLeftAlone) {
    auto unchecked = straight("unchecked");
    unchecked.disableOverlapCheck = true;
    auto start = intruder();
    start.tag = "start";
    SyntheticFacility f({start, intruder(), straight("neighbour"), unchecked});
    Rooms* exempt = place(f, "start", 0, 0);
    place(f, "neighbour", 0, 1);
    Rooms* other = place(f, "intruder", 5, 0);
    place(f, "unchecked", 5, 1);
    engine::LogCapture log;
    f.generator->PreventRoomOverlap(*exempt);
    // An unchecked room is never the other party of an overlap.
    f.generator->PreventRoomOverlap(*other);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(exempt->angle, 0);
    EXPECT_EQ(other->angle, 0);
}

}  // namespace
}  // namespace mapgen
