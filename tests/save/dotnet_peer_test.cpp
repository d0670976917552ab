// The live round trip with .NET's own BinaryFormatter (Mono): the C# program in dotnet/ declares
// the same records and fills the same fixtures. Skipped where Mono's mcs or mono is missing; the
// golden files keep the reader and writer tested there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "save/records/level_codec.hpp"
#include "save/records/level_text.hpp"
#include "save/dotnet_peer.hpp"
#include "save_fixtures.hpp"
#include "test_files.hpp"

namespace save {
namespace {

namespace fs = std::filesystem;
using testing::DotNetPeer;
using testing::firstDifference;
using testing::goldenPath;
using testing::readBytes;
using testing::ShellRun;
using testing::writeBytes;

class DotNetRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        if (!DotNetPeer::available()) GTEST_SKIP() << "Mono (mcs and mono) is not installed: live round trip skipped";
        ASSERT_TRUE(peer().built()) << peer().buildLog();
    }
    static const DotNetPeer& peer() { return DotNetPeer::get(); }
    static fs::path file(const std::string& name) { return peer().dir() / name; }
};

// The golden fixtures and the benchmark's full level.
const std::vector<std::string> fixtureNames = {"save", "template", "edge", "level"};

TEST_F(DotNetRoundTrip, BinaryFormatterReadsOurFilesAndWritesTheSameBytesBack) {
    for (const std::string& name : fixtureNames) {
        SCOPED_TRACE(name);
        const std::string ours = writeLevel(fixtures::make(name));
        writeBytes(file("ours-" + name), ours);
        const ShellRun check = peer().run("check " + name + " ours-" + name + " echo-" + name);
        EXPECT_EQ(check.status, 0) << check.output;
        const std::string echo = readBytes(file("echo-" + name));
        EXPECT_EQ(firstDifference(ours, echo), "equal");
        EXPECT_EQ(levelToText(readLevel(echo)), levelToText(fixtures::make(name)));
    }
}

TEST_F(DotNetRoundTrip, WeReadWhatBinaryFormatterWritesFromItsOwnRecords) {
    for (const std::string& name : fixtureNames) {
        SCOPED_TRACE(name);
        const ShellRun write = peer().run("write " + name + " peer-" + name);
        ASSERT_EQ(write.status, 0) << write.output;
        EXPECT_EQ(levelToText(readLevel(readBytes(file("peer-" + name)))), levelToText(fixtures::make(name)));
    }
}

// The committed golden files are what this BinaryFormatter writes today. With
// FACILITY_UPDATE_GOLDEN=1 in the environment the test writes them afresh instead.
TEST_F(DotNetRoundTrip, GoldenFilesAreWhatBinaryFormatterWrites) {
    const bool update = std::getenv("FACILITY_UPDATE_GOLDEN") != nullptr;
    for (const auto& [name, extension] : fixtures::goldenFixtures()) {
        SCOPED_TRACE(name);
        const std::string tag = name + extension;
        ASSERT_EQ(peer().run("write " + name + " peer-" + tag).status, 0);
        writeBytes(file("ours-" + tag), writeLevel(fixtures::make(name)));
        ASSERT_EQ(peer().run("check " + name + " ours-" + tag + " echo-" + tag).status, 0);
        for (const std::string kind : {"peer-", "echo-"}) {
            const std::string fresh = readBytes(file(kind + tag));
            if (update) {
                writeBytes(goldenPath(kind + tag), fresh);
                continue;
            }
            EXPECT_EQ(firstDifference(readBytes(goldenPath(kind + tag)), fresh), "equal")
                << kind << tag << " is stale: run this test with FACILITY_UPDATE_GOLDEN=1";
        }
    }
}

}  // namespace
}  // namespace save
