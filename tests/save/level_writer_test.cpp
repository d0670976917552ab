/*
 * Checks the writer's bytes against a stream from the test builder, and its records against the
 * reader.
 */
#include <gtest/gtest.h>

#include "level_stream.hpp"
#include "save/records/level_codec.hpp"
#include "save/records/level_text.hpp"
#include "save_fixtures.hpp"

namespace save {
namespace {

TEST(LevelWriter, WritesTheDefaultRecordAsHeaderLibraryRootAndEnd) {
    EXPECT_EQ(writeLevel(LevelSaveable{}), testing::levelStream());
}

TEST(LevelWriter, RecordsReadBackAsWritten) {
    // level is not among goldenFixtures, so its 300 objects get their check here.
    for (const std::string name : {"save", "level", "template", "edge"}) {
        SCOPED_TRACE(name);
        const LevelSaveable level = fixtures::make(name);
        EXPECT_EQ(levelToText(readLevel(writeLevel(level))), levelToText(level));
    }
}

}  // namespace
}  // namespace save
