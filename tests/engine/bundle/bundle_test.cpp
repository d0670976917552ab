/*
 * Builds bundle archives in a temporary folder, opens them and checks what can be listed and read.
 * Failures surface at two points: opening refuses a file whose structure cannot be read, while
 * damage inside one entry's data shows when that entry is read. Tests for broken input therefore
 * write a valid archive first, alter a copy of its bytes and store that as a new file. The bundle
 * tool is run as a separate process and judged by exit code and output, and the entry name rules
 * are checked without files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/bundle/zip_patch.hpp"
#include "engine/platform/bundle.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the test name
        // separates the tests within one process.
        folder = fs::temp_directory_path() / ("facility-bundle-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a run that died before its clean-up may have left files
        // under this very name.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Stores the entries in the order given, which is the order that entryNames() is expected to
    // return.
    fs::path write(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
        BundleWriter writer;
        for (auto& [entry, bytes] : entries) writer.addBytes(entry, bytes);
        std::string error;
        fs::path target = folder / name;
        // EXPECT rather than ASSERT, because googletest's ASSERT macros return nothing and cannot
        // be used in a function with a return value.
        EXPECT_TRUE(writer.commit(target, &error)) << error;
        return target;
    }
    // Takes the bytes without asking whether the read worked, so the file must exist.
    std::string bytesOf(const fs::path& file) { return *files::readFile(file).bytes; }
    // Puts raw bytes on disk without the bundle writer, which is how broken archives are made.
    // Reusing a name replaces the earlier file.
    fs::path overwrite(const std::string& name, const std::string& bytes) {
        fs::path target = folder / name;
        EXPECT_TRUE(files::writeFileAtomic(target, bytes));
        return target;
    }

    fs::path folder;
    QuietStderr quiet;
};

TEST_F(BundleTest, EntriesReadBackByAssetPathInArchiveOrder) {
    std::string big(300000, '\0');
    // Runs through the values 0 to 250, so the entry holds zero bytes and would come back short if
    // it were handled as a C string.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
    fs::path file = write("sfx", {{"Assets/SFX/Door/DoorOpen1.mp3", "first"},
                                  {"Assets/SFX/Music/HaveMercyOnMe(Choir).mp3", big},
                                  {"Assets/GFX/items/Battery/Battery 18V.jpg", ""}});
    auto opened = Bundle::open(file);
    ASSERT_TRUE(opened.bundle) << opened.error;
    const Bundle& b = *opened.bundle;
    EXPECT_EQ(b.entryNames(), (std::vector<std::string>{"Assets/SFX/Door/DoorOpen1.mp3",
                                                        "Assets/SFX/Music/HaveMercyOnMe(Choir).mp3",
                                                        "Assets/GFX/items/Battery/Battery 18V.jpg"}));
    EXPECT_EQ(b.read("Assets/SFX/Door/DoorOpen1.mp3").bytes, "first");
    EXPECT_EQ(b.read("Assets/SFX/Music/HaveMercyOnMe(Choir).mp3").bytes, big);
    EXPECT_EQ(b.read("Assets/GFX/items/Battery/Battery 18V.jpg").bytes, "");
    // Names are exact: no case folding, no missing prefix.
    EXPECT_FALSE(b.contains("assets/SFX/Door/DoorOpen1.mp3"));
    auto missing = b.read("SFX/Door/DoorOpen1.mp3");
    EXPECT_FALSE(missing.bytes);
    EXPECT_NE(missing.error.find("not in the bundle"), std::string::npos);
}

TEST_F(BundleTest, EmptyBundleOpensWithNoEntries) {
    auto opened = Bundle::open(write("gfx", {}));
    ASSERT_TRUE(opened.bundle) << opened.error;
    EXPECT_TRUE(opened.bundle->entryNames().empty());
}

TEST_F(BundleTest, FilesThatAreNoBundleAreRefused) {
    std::string valid = bytesOf(write("valid", {{"Assets/a.wav", std::string(5000, 'x')}, {"Assets/b.wav", "y"}}));
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"plain text", "this is not an archive at all, just words\n"},
        {"empty file", ""},
        {"first half of an archive", valid.substr(0, valid.size() / 2)},
        {"archive without its last bytes", valid.substr(0, valid.size() - 5)},
        {"archive with a damaged directory", [&] {
             std::string s = valid;
             // These four bytes open a ZIP directory record. The contents are plain letters, so
             // the first match is the real directory. The change raises the name length from 12 to
             // 127, and the following record is no longer where a reader looks for it.
             std::size_t dir = s.find("PK\x01\x02");
             s[dir + 28] = '\x7f';  // name length of the first directory entry
             return s;
         }()},
    };
    for (const Case& c : cases) {
        auto opened = Bundle::open(overwrite("bad", c.bytes));
        EXPECT_FALSE(opened.bundle) << c.what;
        EXPECT_NE(opened.error.find("bad is not a readable bundle"), std::string::npos) << c.what << ": " << opened.error;
    }
    // A file that does not exist gets a message of its own, distinct from one that exists but
    // cannot be read.
    auto absent = Bundle::open(folder / "absent");
    EXPECT_FALSE(absent.bundle);
    EXPECT_NE(absent.error.find("no bundle file"), std::string::npos);
}

TEST_F(BundleTest, EntryOverTheCapIsRefusedBeforeReading) {
    fs::path file = write("sfx", {{"Assets/big.wav", std::string(2048, 'b')}, {"Assets/edge.wav", std::string(1024, 'e')}});
    auto opened = Bundle::open(file);
    ASSERT_TRUE(opened.bundle);
    auto big = opened.bundle->read("Assets/big.wav", 1024);
    EXPECT_FALSE(big.bytes);
    // The refusal quotes the size the archive states for the entry, so it does not depend on
    // unpacking the data.
    EXPECT_NE(big.error.find("claims 2048 bytes"), std::string::npos) << big.error;
    // The cap is inclusive: 1024 bytes pass a cap of 1024.
    EXPECT_EQ(opened.bundle->read("Assets/edge.wav", 1024).bytes, std::string(1024, 'e'));
}

TEST_F(BundleTest, DamagedEntryDataIsAReadFailure) {
    std::string payload(4000, '\0');
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 13 % 97);
    std::string valid = bytesOf(write("valid", {{"Assets/a.wav", payload}}));

    std::string flipped = valid;
    // A ZIP local header takes 30 bytes plus the name, here 12, so without extra fields the data
    // starts at 42 and bytes 60 to 79 lie inside it. The directory at the end stays intact.
    for (std::size_t i = 60; i < 80; ++i) flipped[i] = static_cast<char>(~flipped[i]);

    const std::pair<const char*, std::string> cases[] = {
        {"flipped data", flipped},
        {"claims fewer bytes than it holds", withClaimedSize(valid, 100)},
    };
    for (auto& [what, bytes] : cases) {
        auto opened = Bundle::open(overwrite("bad", bytes));
        // Opening has to succeed for both archives, since their directories are still readable;
        // the damage must come out in read().
        ASSERT_TRUE(opened.bundle) << what << ": " << opened.error;
        auto read = opened.bundle->read("Assets/a.wav");
        EXPECT_FALSE(read.bytes) << what;
        EXPECT_NE(read.error.find("'Assets/a.wav' is damaged"), std::string::npos) << what << ": " << read.error;
    }
}

TEST_F(BundleTest, UnsafeEntryNamesAreLeftOutAndSaidWhy) {
    fs::path file = write("gfx", {{"../escape.png", "e"},
                                  {"Assets/../../outside.png", "o"},
                                  {"/absolute.png", "a"},
                                  {"Assets\\windows.png", "w"},
                                  {"Assets/GFX/..hidden.png", "h"},
                                  {"Assets/GFX/", ""}});
    auto opened = Bundle::open(file);
    ASSERT_TRUE(opened.bundle) << opened.error;
    // Of six entries one is listed. Four are refused, and the folder entry "Assets/GFX/" is
    // neither listed nor reported. "..hidden.png" stays because its dots are part of a longer name
    // and do not climb a level.
    EXPECT_EQ(opened.bundle->entryNames(), (std::vector<std::string>{"Assets/GFX/..hidden.png"}));
    const auto& refusedLines = opened.bundle->refusedEntries();
    ASSERT_EQ(refusedLines.size(), 4u);
    EXPECT_NE(refusedLines[0].find("'../escape.png' refused"), std::string::npos);
    EXPECT_NE(refusedLines[2].find("'/absolute.png' refused"), std::string::npos);
    // Asking for a refused name gives the reason for the refusal, not the message for an entry
    // that is absent.
    auto refused = opened.bundle->read("../escape.png");
    EXPECT_FALSE(refused.bytes);
    EXPECT_NE(refused.error.find("not a safe asset path"), std::string::npos);

    // Thousands of them cost a few lines, not thousands.
    std::vector<std::pair<std::string, std::string>> many;
    for (int i = 0; i < 5000; ++i) many.emplace_back("../" + std::to_string(i) + ".png", "x");
    auto crowded = Bundle::open(write("many", many));
    ASSERT_TRUE(crowded.bundle) << crowded.error;
    const auto& told = crowded.bundle->refusedEntries();
    // The extra line sums up the rest: with a cap of 10 there would be 11 lines, the last one
    // telling of 4990 more.
    ASSERT_EQ(told.size(), Bundle::kMaxRefusalsTold + 1);
    EXPECT_NE(told.back().find(std::to_string(5000 - Bundle::kMaxRefusalsTold) + " more entries refused"),
              std::string::npos)
        << told.back();
}

// Runs the bundle tool; its output goes to a file beside the bundle.
int runTool(const std::string& arguments, const fs::path& output) {
    // The single quotes keep a path with spaces in one piece; callers quote the paths inside the
    // arguments themselves. Error output goes to the same file, so tests can check messages as
    // well as listings.
    std::string command = std::string("'") + BUNDLE_TOOL + "' " + arguments + " >'" + output.string() + "' 2>&1";
    // system() returns a wait status, from which the exit code has to be extracted before it can
    // be compared with 0 or 1.
    return WEXITSTATUS(std::system(command.c_str()));
}

TEST_F(BundleTest, ToolPacksAFolderByRelativePathsAndListsIt) {
    fs::path source = folder / "mod-sfx";
    ASSERT_TRUE(files::writeFileAtomic(source / "Assets/SFX/Music/HaveMercyOnMe(Choir).mp3", "music"));
    ASSERT_TRUE(files::writeFileAtomic(source / "Assets/SFX/Ambient/Room ambience/Fan.mp3", "fan"));
    ASSERT_TRUE(files::writeFileAtomic(source / "Assets/SFX/Door/DoorOpen1.mp3", "door"));
    fs::path bundle = folder / "sfx";

    ASSERT_EQ(runTool("pack '" + source.string() + "' '" + bundle.string() + "'", folder / "out"), 0)
        << bytesOf(folder / "out");
    auto opened = Bundle::open(bundle);
    ASSERT_TRUE(opened.bundle) << opened.error;
    // Sorted by path, although the files were created in the order Music, Ambient, Door. Directory
    // listings come in no fixed order, so without sorting in the tool this comparison could vary
    // between machines.
    const std::vector<std::string> names{"Assets/SFX/Ambient/Room ambience/Fan.mp3", "Assets/SFX/Door/DoorOpen1.mp3",
                                         "Assets/SFX/Music/HaveMercyOnMe(Choir).mp3"};
    EXPECT_EQ(opened.bundle->entryNames(), names);
    EXPECT_EQ(opened.bundle->read(names[0]).bytes, "fan");

    ASSERT_EQ(runTool("list '" + bundle.string() + "'", folder / "out"), 0);
    EXPECT_EQ(bytesOf(folder / "out"), names[0] + "\n" + names[1] + "\n" + names[2] + "\n");

    overwrite("broken", "not a bundle");
    // Each run replaces the output file, so the text checked next comes from this run alone.
    EXPECT_EQ(runTool("list '" + (folder / "broken").string() + "'", folder / "out"), 1);
    EXPECT_NE(bytesOf(folder / "out").find("is not a readable bundle"), std::string::npos);
    EXPECT_EQ(runTool("pack '" + (folder / "absent").string() + "' '" + bundle.string() + "'", folder / "out"), 1);
}

TEST(BundleEntryName, SafeNames) {
    // Names are judged segment by segment: "x..y" is an ordinary name, while a segment that is
    // exactly ".." is refused alone, in the middle or at the end. A line break is refused too; it
    // would spread one name over two lines of the tool's listing.
    const std::pair<const char*, bool> cases[] = {
        {"Assets/SFX/Door/DoorOpen1.mp3", true},
        {"Assets/GFX/items/Battery/Battery 18V.jpg", true},
        {"Assets/x..y/z", true},
        {"", false},
        {"..", false},
        {"a/..", false},
        {"a/../b", false},
        {"/a", false},
        {"a\\b", false},
        {"a\nb", false},
    };
    for (auto& [name, safe] : cases) EXPECT_EQ(isSafeBundleEntryName(name), safe) << name;
}

}  // namespace
