// The content is found from where the program is, so a moved build or an
// installed game still starts.
#include <gtest/gtest.h>

#include <filesystem>

#include "builtin/content_folder.hpp"

namespace fs = std::filesystem;

namespace {

struct Tree {
    fs::path root = fs::temp_directory_path() / ("facility-content-lookup-" + std::to_string(::getpid()));
    Tree() {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~Tree() { fs::remove_all(root); }
    fs::path content(const fs::path& folder) const {
        fs::create_directories(root / folder / "assets");
        return root / folder;
    }
    std::optional<fs::path> find(const fs::path& program, std::string_view override = {}) const {
        std::string error;
        auto found = builtin::findContentFolder(root / program, override, &error);
        if (!found) lastError = error;
        return found;
    }
    mutable std::string lastError;
};

}  // namespace

TEST(ContentFolder, IsFoundBesideTheProgramWhereverTheBuildOrTheInstallPutsIt) {
    Tree tree;
    // A build moved to another folder: the program in src/app, the content at the build's top.
    const fs::path build = tree.content("moved/build/content");
    EXPECT_EQ(tree.find("moved/build/src/app/facility"), build);
    // Test programs sit one folder lower or higher; the same content serves them.
    EXPECT_EQ(tree.find("moved/build/tests/builtin/test_builtin"), build);
    // An install: the program in bin, the content in share/facility.
    const fs::path installed = tree.content("usr/share/facility");
    EXPECT_EQ(tree.find("usr/bin/facility"), installed);
    // The override wins, found or not.
    EXPECT_EQ(tree.find("usr/bin/facility", "/somewhere/else"), fs::path("/somewhere/else"));
}

TEST(ContentFolder, ALookupThatFindsNothingSaysWhereItLooked) {
    Tree tree;
    fs::create_directories(tree.root / "empty/content");  // a content folder without descriptions is not one
    EXPECT_FALSE(tree.find("empty/bin/facility"));
    EXPECT_NE(tree.lastError.find("no content folder beside " + (tree.root / "empty/bin/facility").string()),
              std::string::npos);
    EXPECT_NE(tree.lastError.find((tree.root / "empty/content").string()), std::string::npos) << tree.lastError;
    EXPECT_NE(tree.lastError.find("FACILITY_CONTENT_DIR"), std::string::npos);
    // Too far above the program is not beside it.
    tree.content("far/content");
    EXPECT_FALSE(tree.find("far/a/b/c/d/facility"));
}
