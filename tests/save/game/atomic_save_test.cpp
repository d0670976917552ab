// A save never leaves a broken file in place of the last good one: not when the disk fills at any
// byte of the write, not when the name or the folder is refused, not when the game is killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/files.hpp"
#include "player/health.hpp"
#include "save/records/level_codec.hpp"
#include "saved_game.hpp"

namespace savetest {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) { return engine::files::readFile(file).bytes.value_or("(none)"); }

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// Saves in a child process whose files may grow to `limit` bytes, as on a disk that is full
// beyond it; the child's exit status is 0 when it says it saved.
int saveWithRoomFor(save::SaveLoad& save, rlim_t limit) {
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit room{limit, limit};
        setrlimit(RLIMIT_FSIZE, &room);
        _exit(save.Save() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct AtomicSave : ::testing::Test {
    DataFolderSandbox data{"atomic"};
    SavedGame run;
    save::SaveLoad* save = nullptr;
    fs::path file;
    std::string before;

    void SetUp() override {
        ASSERT_TRUE(run.play("42"));
        save = run.save();
        ASSERT_TRUE(save->Save());
        file = data.saves() / "slot.sav";
        before = bytesOf(file);
        run.game.world.findObjectOfType<player::Health>()->Bloodloss = 60;
    }
};

TEST_F(AtomicSave, ADiskThatFillsAtAnyByteKeepsTheLastSaveWhole) {
    const std::size_t size = save::writeLevel(save->record()).size();
    for (std::size_t limit = 0; limit < size; limit += size / 23 + 1) {
        SCOPED_TRACE(limit);
        EXPECT_EQ(saveWithRoomFor(*save, limit), 1) << "a failed write is reported";
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(namesIn(data.saves()), std::vector<std::string>{"slot.sav"}) << "no half-written file is left";
    }
    EXPECT_EQ(saveWithRoomFor(*save, size), 0) << "with room for the whole file it saves";
    EXPECT_EQ(save::readLevel(bytesOf(file)).Bloodloss, 60);
}

TEST_F(AtomicSave, RefusedNamesAndFoldersWriteNothing) {
    for (const char* name : {"../escape", "a/b", "", "..", "bad\x01name"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(save->SaveGame(name));
        EXPECT_EQ(save->failure(), "Can't save under this name");
    }
    EXPECT_FALSE(fs::exists(data.path() / "escape.sav"));
    // The saves folder is taken by a file: the folder can't be made, the save fails and says so.
    save->savesFolder = "taken";
    ASSERT_TRUE(engine::files::writeFileAtomic(data.path() / "taken", "a file"));
    EXPECT_FALSE(save->Save());
    EXPECT_EQ(save->failure(), "Saving failed");
    EXPECT_EQ(bytesOf(data.path() / "taken"), "a file");
    EXPECT_EQ(bytesOf(file), before);
}

TEST_F(AtomicSave, AGameKilledWhileSavingLeavesTheOldSaveOrTheNewOne) {
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        if (child == 0) {
            for (;;) save->Save();
        }
        usleep(static_cast<useconds_t>(200 + round * 700));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string found = bytesOf(file);
        EXPECT_TRUE(found == before || save::readLevel(found).Bloodloss == 60) << "a whole save is there";
        EXPECT_NO_THROW(save::readLevel(found));
    }
    // What killed writes leave behind is swept up when the next game starts.
    EXPECT_EQ(engine::files::removeStaleTemporaries(data.path()) + 1, namesIn(data.saves()).size());
}

}  // namespace
}  // namespace savetest
