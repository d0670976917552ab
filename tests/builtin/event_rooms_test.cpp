/*
 * Feeds event descriptions as JSON text to parseEventFile and checks both outcomes. A well-formed
 * file must yield its event with props, points, sounds and volumes in separate lists. A malformed
 * one must yield no value and an error that says where the fault is.
 */
#include <gtest/gtest.h>

#include <string>

#include "builtin/events/event_room_description.hpp"

namespace {

TEST(EventRoomFile, ReadsAnEventsPartsByName) {
    std::string error;
    auto file = builtin::parseEventFile(R"({"events": [{"room": "room2closets", "script": "room2closets", "type": 2,
        "props": [{"name": "Dead", "at": [1, 0.2, 0], "size": [1, 0.3, 0.5], "hidden": true}],
        "points": [{"name": "zev173Teleport", "at": [0, 0, 3], "turn": 90, "tag": "T"}],
        "sounds": [{"name": "Horror", "at": [0, 1, 0], "loop": true}],
        "volumes": [{"name": "Trigger", "at": [0, 1, 0], "size": [2, 2, 2]}]}]})",
                                        &error);
    // Has to hold before the dereference below, since file is empty when parsing fails.
    ASSERT_TRUE(file) << error;
    ASSERT_EQ(file->size(), 1u);
    const builtin::EventRoomDescription& e = (*file)[0];
    EXPECT_EQ(e.type, 2);
    ASSERT_EQ(e.props.size(), 1u);
    EXPECT_TRUE(e.props[0].hidden);
    EXPECT_EQ(e.points[0].tag, "T");
    EXPECT_EQ(e.points[0].turn, 90);
    EXPECT_TRUE(e.sounds[0].loop);
    EXPECT_EQ(e.volumes[0].size.y, 2);
}

TEST(EventRoomFile, RefusesWhatIsMalformedSayingWhere) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Where an event's room is known, its name in parentheses, here (a), must appear in the error.
    // A size of 0 and a position of 99 are both refused.
    for (const Case& k : {Case{"[]", "not a JSON object"}, Case{R"({"events": [{"room": "a"}]})", "names its room and its script"},
                          Case{R"({"events": [3]})", "must be an object"},
                          Case{R"({"events": [{"room": "a", "script": "b", "volumes": [{"size": [0, 1, 1]}]}]})", "(a)"},
                          Case{R"({"events": [{"room": "a", "script": "b", "points": [{"at": [99, 0, 0]}]}]})", "(a)"}}) {
        SCOPED_TRACE(k.json);
        std::string error;
        EXPECT_FALSE(builtin::parseEventFile(k.json, &error));
        EXPECT_NE(error.find(k.says), std::string::npos) << error;
    }
}

}  // namespace
