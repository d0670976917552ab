#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>

#include "engine/platform/data_folder.hpp"

namespace fs = std::filesystem;

namespace {

// Points the data folder somewhere for one test and back afterwards.
struct DataFolderAt {
    fs::path previous = engine::DataFolder::path();
    explicit DataFolderAt(const fs::path& folder) { engine::DataFolder::set(folder); }
    ~DataFolderAt() { engine::DataFolder::set(previous); }
    static std::string prepare() {
        std::string error;
        return engine::DataFolder::prepare(&error) ? "ready" : error;
    }
};

}  // namespace

TEST(DataFolder, IsMadeWhenMissingAndRefusedWithItsReasonWhenItCantHoldFiles) {
    const fs::path root = fs::temp_directory_path() / ("facility-data-folder-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    {
        DataFolderAt at(root / "facility");
        EXPECT_EQ(at.prepare(), "ready");
        EXPECT_TRUE(fs::is_directory(root / "facility"));
        EXPECT_TRUE(fs::is_empty(root / "facility"));  // the check leaves nothing behind
        EXPECT_EQ(at.prepare(), "ready");
    }
    {
        // A named folder whose parent is missing is most likely mistyped: nothing is built for it.
        DataFolderAt at(root / "new" / "facility");
        EXPECT_EQ(at.prepare(), "the data folder " + (root / "new" / "facility").string() +
                                    " can't be made: the folder it would be in does not exist");
        EXPECT_FALSE(fs::exists(root / "new"));
    }
    {
        // The default's parents are a new user's standard folders, which may not be there yet.
        const char* before = std::getenv("XDG_DATA_HOME");
        const std::string kept = before ? before : "";
        ::setenv("XDG_DATA_HOME", (root / "home" / "share").c_str(), 1);
        DataFolderAt at({});
        EXPECT_EQ(at.prepare(), "ready");
        EXPECT_TRUE(fs::is_directory(root / "home" / "share" / "facility"));
        before ? ::setenv("XDG_DATA_HOME", kept.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    }
    {
        std::ofstream(root / "a file") << "x";
        DataFolderAt at(root / "a file");
        EXPECT_EQ(at.prepare(), "the data folder " + (root / "a file").string() + " is not a folder");
    }
    {
        DataFolderAt at(root / "a file" / "below");
        EXPECT_EQ(at.prepare().rfind("the data folder " + (root / "a file" / "below").string() + " can't be made: ", 0), 0u)
            << at.prepare();
    }
    {
        // Root passes permission bits, so the unwritable folder is one no one can write to.
        DataFolderAt at("/proc");
        EXPECT_EQ(at.prepare().rfind("the data folder /proc can't be written: ", 0), 0u) << at.prepare();
    }
    fs::remove_all(root);
}
