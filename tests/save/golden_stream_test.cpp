// The committed golden files: streams that .NET's BinaryFormatter wrote from its own fill of the
// fixtures ("peer-"), and from our writer's files ("echo-", its rewrite of what it read).
#include <gtest/gtest.h>

#include "save/records/level_codec.hpp"
#include "save/records/level_text.hpp"
#include "save_fixtures.hpp"
#include "test_files.hpp"

namespace save {
namespace {

using testing::goldenPath;
using testing::readBytes;

// Comparing text lets the NaN members of the edge fixture match, which == on floats would not.
// Both kinds must give the fixture's own text, so changing a fixture's values puts its golden
// files out of step.
TEST(GoldenStreams, ReadAsTheRecordsTheyWereWrittenFrom) {
    for (const auto& [name, extension] : fixtures::goldenFixtures()) {
        const std::string expected = levelToText(fixtures::make(name));
        for (const std::string kind : {"peer-", "echo-"}) {
            SCOPED_TRACE(kind + name + extension);
            EXPECT_EQ(levelToText(readLevel(readBytes(goldenPath(kind + name + extension)))), expected);
        }
    }
}

TEST(GoldenStreams, OurWriterProducesTheBytesBinaryFormatterWritesBack) {
    for (const auto& [name, extension] : fixtures::goldenFixtures()) {
        SCOPED_TRACE(name);
        // Bytes are compared rather than records, so a different object id or order that reads
        // back the same still fails.
        EXPECT_EQ(testing::firstDifference(readBytes(goldenPath("echo-" + name + extension)),
                                           writeLevel(fixtures::make(name))),
                  "equal");
    }
}

TEST(GoldenStreams, EveryTruncatedPrefixIsRefused) {
    for (const auto& [name, extension] : fixtures::goldenFixtures()) {
        for (const std::string kind : {"peer-", "echo-"}) {
            const std::string stream = readBytes(goldenPath(kind + name + extension));
            // Runs from the empty stream to one byte short of the whole, so losing just the final
            // end record must be refused as well.
            for (std::size_t length = 0; length < stream.size(); ++length) {
                EXPECT_THROW(readLevel(std::string_view(stream).substr(0, length)), FormatError)
                    << kind << name << " cut at " << length;
            }
        }
    }
}

// The text is matched whole, so a change to the printer's layout also means a new edge.txt.
TEST(GoldenStreams, PrinterShowsEveryMemberOfTheEdgeRecord) {
    EXPECT_EQ(levelToText(readLevel(readBytes(goldenPath("peer-edge.sav")))), readBytes(goldenPath("edge.txt")));
}

}  // namespace
}  // namespace save
