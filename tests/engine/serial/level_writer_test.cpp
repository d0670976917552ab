/*
 * Checks the level writer alone and against the reader: the exact bytes of a default record,
 * fixtures that survive a write and a read, and records that must not be written at all. The
 * refusals are expected as FormatError, so a bad record fails when it is saved and not when it is
 * next loaded.
 */
#include <gtest/gtest.h>

#include "engine/serial/level_codec.hpp"
#include "engine/serial/level_text.hpp"
#include "engine/serial/stream_limits.hpp"
#include "save_fixtures.hpp"
#include "stream_builder.hpp"

namespace engine::serial {
namespace {

TEST(LevelWriter, WritesTheDefaultRecordAsHeaderLibraryRootAndEnd) {
    EXPECT_EQ(writeLevel(LevelSaveable{}), testing::levelStream());
}

TEST(LevelWriter, RecordsReadBackAsWritten) {
    for (const std::string name : {"save", "level", "template", "edge"}) {
        SCOPED_TRACE(name);
        const LevelSaveable level = fixtures::make(name);
        // Both sides are compared as text, so a mismatch prints as readable output.
        EXPECT_EQ(levelToText(readLevel(writeLevel(level))), levelToText(level));
    }
}

TEST(LevelWriter, RefusesRecordsTheReaderWouldRefuse) {
    // In UTF-8, 0xe9 opens a three-byte character, but the string ends there.
    const std::string badUtf8 = "caf\xe9";
    const auto soldiers = [](std::size_t count) {
        LevelSaveable level;
        level.ntf = std::vector<NTF_save>(count);
        return level;
    };
    struct Case {
        std::string name;
        LevelSaveable level;
        std::string error;
    };
    // The bad string is tried at three depths: in the level itself, in a list and inside a record
    // of a list. The last case has kMaxObjects records, and the level that holds them is an object
    // too, which takes the total over the cap.
    const std::vector<Case> cases = {
        {"string that is not UTF-8", LevelSaveable{.SaveTime = badUtf8}, "not valid UTF-8"},
        {"list entry that is not UTF-8", LevelSaveable{.achievements = std::vector<NullableString>{"ok", badUtf8}},
         "not valid UTF-8"},
        {"record string that is not UTF-8",
         LevelSaveable{.ots_list = std::vector<SaveableLevelObject>{{.RoomID = badUtf8}}}, "not valid UTF-8"},
        {"string over the length limit", LevelSaveable{.SaveTime = std::string(limits::kMaxStringBytes + 1, 'x')},
         "over the length limit"},
        {"array over the length limit", LevelSaveable{.ZEV1025states = std::vector<float>(limits::kMaxArrayLength + 1)},
         "over the length limit"},
        {"more objects than a stream may hold", soldiers(limits::kMaxObjects), "more objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            writeLevel(c.level);
            // Reached only if writeLevel returned. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "written without error";
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine::serial
