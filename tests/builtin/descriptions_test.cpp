// The asset descriptions are read strictly: a malformed or out-of-range value
// is refused with a reason naming where it is, and what is left out takes the
// documented defaults.
#include <gtest/gtest.h>

#include <string>

#include "builtin/doors/door_description.hpp"
#include "builtin/player/player_template.hpp"
#include "builtin/rooms/room_description.hpp"
#include "mapgen/cellgrid/room_shapes.hpp"

namespace builtin {
namespace {

// Supplies one style, light, for the room tests. A function that returns a value cannot use
// ASSERT_TRUE, so a failed parse is recorded by EXPECT_TRUE and an empty RoomStyles is handed back
// for the caller to carry on with.
RoomStyles styles() {
    std::string error;
    auto s = parseRoomStyles(R"({"styles": {"light": {"floor": "tilefloor.jpg", "wall": "whitewall.jpg",
        "ceiling": "ceiling.jpg", "light": "#ffeedd", "sound": "zone1"}}})",
                             &error);
    EXPECT_TRUE(s) << error;
    return s.value_or(RoomStyles{});
}

// The JSON is one bare room, not a rooms list, and still comes back as a list of one. The checked
// values come from three places: the room's own keys, the style it names, and defaults.
TEST(Descriptions, ARoomTakesItsStyleAndDefaults) {
    std::string error;
    auto rooms = parseRoomFile(R"({"name": "room2_test", "shape": "straight", "zones": [2, 3], "style": "light",
        "commonness": 30, "wall": "concrete.jpg"})",
                               styles(), &error);
    ASSERT_TRUE(rooms) << error;
    ASSERT_EQ(rooms->size(), 1u);
    const RoomDescription& r = rooms->front();
    EXPECT_EQ(r.shape, mapgen::ROOM2);
    // Listed zones fill the four slots from the front and unused slots stay 0, so [2, 3] becomes
    // 2, 3, 0, 0.
    EXPECT_EQ(r.zones, (std::array<int, 4>{2, 3, 0, 0}));
    EXPECT_EQ(r.commonness, 30);
    EXPECT_FALSE(r.spawnOnce);
    EXPECT_EQ(r.style.floor, "tilefloor.jpg");
    EXPECT_EQ(r.style.wall, "concrete.jpg") << "the room's own surface wins over its style's";
    // With no ambience keys given, the ambience room is the room's own name. The ambience zone
    // comes out as 1 although the room lists zones 2 and 3, so it is not taken from that list.
    EXPECT_EQ(r.ambienceRoomName, "room2_test");
    EXPECT_EQ(r.ambienceZone, 1);
    EXPECT_EQ(r.sound, "zone1");
    EXPECT_EQ(r.doorMarker, "Door1Spawn");
}

TEST(Descriptions, MalformedRoomsAreRefusedWithTheirReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Several cases sit on a limit: five zones for four slots, a size of 0 where it must be
    // positive, an area whose min of 2 exceeds its max of 1. 4294967297 is 2^32 + 1, which cut to
    // 32 bits would read as 1. In the rooms list the error must name room b, the entry that has no
    // shape.
    const Case cases[] = {
        {R"([1, 2])", "not a JSON object"},
        {R"({"shape": "straight"})", "no name"},
        {R"({"name": "r", "shape": "round"})", "unknown shape"},
        {R"({"name": "r", "shape": "straight", "zones": [4]})", "zone"},
        {R"({"name": "r", "shape": "straight", "zones": [1, 1, 1, 1, 1]})", "too many"},
        {R"({"name": "r", "shape": "straight", "style": "gothic"})", "unknown style"},
        {R"({"name": "r", "shape": "straight", "zones": [4294967297]})", "zone"},  // not zone 1 by wrapping
        {R"({"name": "r", "shape": "straight", "commonness": -1})", "commonness"},
        {R"({"name": "r", "shape": "straight", "areas": [{"min": [-11, 0], "max": [0, 1]}]})", "outside the cell"},
        {R"({"name": "r", "shape": "straight", "areas": [{"min": [2, 0], "max": [1, 1]}]})", "not below"},
        {R"({"name": "r", "shape": "straight", "areas": [{"min": [0, 0]}]})", "min and max"},
        {R"({"name": "r", "shape": "straight", "props": [{"size": [1, 0, 1]}]})", "positive"},
        {R"({"name": "r", "shape": "straight", "props": [{"shape": "cone"}]})", "prop shape"},
        {R"({"name": "r", "shape": "straight", "props": [{"color": "red"}]})", "color"},
        {R"({"name": "r", "shape": "straight", "lamps": [{"at": [0, 0], "range": 100}]})", "range"},
        {R"({"name": "r", "shape": "straight", "markers": [{"at": [0, 0, 0]}]})", "neither name nor tag"},
        {R"({"name": "r", "shape": "straight", "doorMarker": "Door3Spawn"})", "doorMarker"},
        {R"({"rooms": [{"name": "a", "shape": "deadend"}, {"name": "b"}]})", "room b"},
        {R"({"name": "r", "shape": "straight", "devices": [{"kind": "fountain"}]})", "unknown device kind 'fountain'"},
        {R"({"name": "r", "shape": "straight", "devices": [{"kind": "monitor"}]})", "monitor needs its camera"},
        {R"({"name": "r", "shape": "straight", "devices": [{"kind": "monitor", "camera": [0, 1, 2]}]})", "camera is not an object"},
        {R"({"name": "r", "shape": "straight", "devices": [{"kind": "elevator", "landing": [0, -2, 0]}]})", "lie apart"},
        {R"({"name": "r", "shape": "straight", "devices": [{"kind": "lever", "leverId": 2}]})", "leverId"},
        {R"({"name": "r", "shape": "straight", "devices": [{"kind": "gas", "size": [1, 0, 1]}]})", "positive"},
        {R"({"name": "r", "shape": "straight", "devices": [{"kind": "lockdownMonitor", "zone": 0}]})", "zone"},
        {R"({"name": "r", "shape": "straight", "devices": [3]})", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh string per case keeps an earlier message from satisfying the search below.
        std::string error;
        EXPECT_FALSE(parseRoomFile(c.json, styles(), &error));
        // The reason is a fragment of the message, so the rest of the text can say where the fault
        // lies.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Both file kinds share one table, and the door flag chooses the parser. A player of radius 1.2 is
// 2.4 across, wider than its height of 2, so that refusal comes from comparing two values and not
// from either one alone.
TEST(Descriptions, MalformedDoorsAndPlayersAreRefused) {
    struct Case {
        bool door;
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {true, R"({"doors": [{"controller": "Door1"}]})", "no name"},
        {true, R"({"doors": [{"name": "D", "leafThickness": 0.5}]})", "leafThickness"},
        {true, R"({"doors": 3})", "not a list"},
        {false, R"({"name": "P", "radius": 1.2, "height": 2})", "wider"},
        {false, R"({"name": "P", "fieldOfView": "wide"})", "fieldOfView"},
        {false, R"({"name": ""})", "no name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        // has_value brings both parsers' results down to one bool, so the checks below serve doors
        // and players alike.
        bool parsed = c.door ? parseDoorFile(c.json, &error).has_value() : parsePlayerFile(c.json, &error).has_value();
        EXPECT_FALSE(parsed);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace builtin
