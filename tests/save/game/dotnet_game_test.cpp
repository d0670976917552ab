// A save of a real game reads in .NET's own BinaryFormatter, which writes the same bytes back.
#include <gtest/gtest.h>

#include "engine/platform/files.hpp"
#include "save/dotnet_peer.hpp"
#include "saved_game.hpp"

namespace savetest {
namespace {

using save::testing::DotNetPeer;

TEST(SavedGameInDotNet, BinaryFormatterReadsTheGamesSaveAndWritesItBackByteForByte) {
    if (!DotNetPeer::available()) GTEST_SKIP() << "Mono (mcs and mono) is not installed: live round trip skipped";
    const DotNetPeer& peer = DotNetPeer::get();
    ASSERT_TRUE(peer.built()) << peer.buildLog();
    DataFolderSandbox data("dotnet");
    SavedGame run;
    ASSERT_TRUE(run.play("42"));
    ASSERT_TRUE(run.save()->Save());
    const auto file = data.saves() / "slot.sav";
    const auto echo = peer.dir() / "echo-game.sav";
    const auto read = peer.run("echo " + save::testing::quoted(file) + " " + save::testing::quoted(echo));
    ASSERT_EQ(read.status, 0) << read.output;
    EXPECT_EQ(engine::files::readFile(echo).bytes, engine::files::readFile(file).bytes);
}

TEST(SavedGameInDotNet, NullSlotsAndLevelObjectsThatBinaryFormatterWritesLoadAsNone) {
    if (!DotNetPeer::available()) GTEST_SKIP() << "Mono (mcs and mono) is not installed: live round trip skipped";
    const DotNetPeer& peer = DotNetPeer::get();
    ASSERT_TRUE(peer.built()) << peer.buildLog();
    DataFolderSandbox data("dotnet-gaps");
    SavedGame run;
    ASSERT_TRUE(run.play("42"));
    ASSERT_TRUE(run.save()->Save());
    const auto gaps = peer.dir() / "gaps-game.sav";
    const auto write = peer.run("gaps " + save::testing::quoted(data.saves() / "slot.sav") + " " +
                                save::testing::quoted(gaps));
    ASSERT_EQ(write.status, 0) << write.output;
    const LoadOutcome outcome = loadSaveBytes(run, data, engine::files::readFile(gaps).bytes.value_or(""));
    EXPECT_TRUE(outcome.loaded);
    EXPECT_EQ(outcome.fault, "");
    EXPECT_EQ(run.save()->getFailure(), "");
}

}  // namespace
}  // namespace savetest
