// A save of a real game reads in .NET's own BinaryFormatter, which writes the same bytes back, and
// what BinaryFormatter writes with null entries loads.
#include <gtest/gtest.h>

#include "engine/platform/files.hpp"
#include "save/dotnet_peer.hpp"
#include "saved_game.hpp"

namespace savetest {
namespace {

using save::testing::DotNetPeer;

// A game of seed 42, saved in its slot, beside the built .NET peer.
class SavedGameInDotNet : public ::testing::Test {
protected:
    void SetUp() override {
        if (!DotNetPeer::available()) GTEST_SKIP() << "Mono (mcs and mono) is not installed: live round trip skipped";
        ASSERT_TRUE(peer().built()) << peer().buildLog();
        ASSERT_TRUE(run.play("42"));
        ASSERT_TRUE(run.save()->Save());
    }
    static const DotNetPeer& peer() { return DotNetPeer::get(); }
    std::filesystem::path saved() const { return data.saves() / "slot.sav"; }

    DataFolderSandbox data{"dotnet"};
    SavedGame run;
};

TEST_F(SavedGameInDotNet, BinaryFormatterReadsTheGamesSaveAndWritesItBackByteForByte) {
    const auto echo = peer().dir() / "echo-game.sav";
    const auto read = peer().run("echo " + save::testing::quoted(saved()) + " " + save::testing::quoted(echo));
    ASSERT_EQ(read.status, 0) << read.output;
    EXPECT_EQ(engine::files::readFile(echo).bytes, engine::files::readFile(saved()).bytes);
}

TEST_F(SavedGameInDotNet, NullSlotsAndLevelObjectsThatBinaryFormatterWritesLoadAsNone) {
    const auto gaps = peer().dir() / "gaps-game.sav";
    const auto write = peer().run("gaps " + save::testing::quoted(saved()) + " " + save::testing::quoted(gaps));
    ASSERT_EQ(write.status, 0) << write.output;
    const LoadOutcome outcome = loadSaveBytes(run, data, engine::files::readFile(gaps).bytes.value_or(""));
    EXPECT_TRUE(outcome.loaded);
    EXPECT_EQ(outcome.fault, "");
    EXPECT_EQ(run.save()->getFailure(), "");
}

}  // namespace
}  // namespace savetest
