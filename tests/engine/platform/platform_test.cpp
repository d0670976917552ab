/*
 * Checks settings storage, the JSON nesting limit, file writing and text conversion, using real
 * files in temporary folders. The settings tests write through one Settings object and read
 * through another, or compare raw bytes, so they see what reached the disk and not only what
 * memory holds. The file tests first plant links, directories or leftover temporaries, then check
 * what the calls create, replace, remove and leave alone. Refused operations are followed by a
 * look at the old contents, which must be unchanged.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"
#include "engine/platform/text.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The process number keeps test programs running at the same time apart, and clearing the folder
// removes leftovers from an earlier process with the same number. Within one run each test needs
// its own name, or it would empty another test's folder.
fs::path freshFolder(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("facility-test-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// A file that can't be read gives a marker text, so a comparison fails with a readable message
// where dereferencing an empty optional would be undefined.
std::string bytesOf(const fs::path& p) { return files::readFile(p).bytes.value_or("<missing>"); }

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared
    // with a list.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(StoredSettings, RoundTripKindsAndRemoval) {
    fs::path dir = freshFolder("settings");
    {
        // The inner scope ends this object before the next one opens the same file, so the values
        // read below have been through the disk.
        Settings s(dir / "settings.json");
        s.setInt("qualitySet", 2);
        s.setFloat("volume", 0.75f);
        s.setString("mod", "Night Shift (v2)");
        s.setString("gone", "x");
        s.remove("gone");
    }
    Settings s(dir / "settings.json");
    EXPECT_EQ(s.getInt("qualitySet"), 2);
    EXPECT_FLOAT_EQ(s.getFloat("volume"), 0.75f);
    EXPECT_EQ(s.getString("mod"), "Night Shift (v2)");
    EXPECT_FALSE(s.has("gone"));
    // A read of another kind gives the default.
    EXPECT_EQ(s.getInt("volume", -1), -1);
    EXPECT_EQ(s.getString("qualitySet", "none"), "none");
    // The store must be the only file left, which also shows that no temporary stays behind after
    // the writes.
    for (auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path().filename(), "settings.json");
}

TEST(StoredSettings, DamagedStoreIsReportedTreatedAsEmptyAndKeptAsideByTheFirstChange) {
    fs::path dir = freshFolder("settings-bad");
    const fs::path file = dir / "settings.json", aside = dir / "settings.json.unreadable";
    // Well-formed JSON that only its size makes unreadable: the value alone fills the cap, and the
    // 11 bytes around it go past.
    const std::string pastTheCap = "{\"mod\": \"" + std::string(Settings::kMaxStoreBytes, 'x') + "\"}";
    // A cut-off object, bytes that are no JSON, valid JSON whose root is an array, and a store
    // that is too long must all be handled alike.
    for (const std::string& content :
         {std::string("{\"mod\": \"abc"), std::string("\x01\xff garbage"), std::string("[1,2]"), pastTheCap}) {
        // Failure messages show only the first 20 bytes, because one of the contents is longer
        // than the whole store cap.
        const std::string shown = content.substr(0, 20);
        // The unnamed stream is closed at the end of this statement, so the bytes are in the file
        // before Settings opens it.
        std::ofstream(file, std::ios::binary) << content;
        LogCapture log;
        QuietStderr quiet;
        Settings s(file);
        EXPECT_FALSE(s.has("mod"));
        EXPECT_EQ(log.lines(LogLevel::Error).size(), 1u) << shown;
        EXPECT_EQ(bytesOf(aside), "<missing>") << "reading alone moves nothing: " << shown;
        // The first change moves the damaged file aside and writes a new store in its place. Until
        // then the damaged bytes stay where they are.
        s.setString("mod", "fresh");
        EXPECT_EQ(Settings(file).getString("mod"), "fresh");
        // Only the latest unreadable store is kept, whole.
        EXPECT_TRUE(files::readFile(aside, 2 * Settings::kMaxStoreBytes).bytes == content) << shown;
        EXPECT_TRUE(log.contains("could not be read; kept it as " + aside.string())) << shown;
        // Once kept, later changes leave it be.
        s.setString("mod", "again");
        // Reading with twice the cap lets the oversized content come back whole. Comparing inside
        // EXPECT_TRUE keeps a failure from printing all of it.
        EXPECT_TRUE(files::readFile(aside, 2 * Settings::kMaxStoreBytes).bytes == content) << shown;
        // The next round expects no kept file before its first change, so this one has to go.
        fs::remove(aside);
    }
}

TEST(StoredSettings, NumbersOutOfTheirKindsRangeReadAsTheDefault) {
    fs::path dir = freshFolder("settings-range");
    // "over" and "under" lie one past the ends of a 32-bit int, and "top" and "bottom" are the
    // ends themselves. The key "tiny" holds a large negative number, -1e39, which is beyond the
    // float range of about 3.4e38.
    std::ofstream(dir / "settings.json") << R"({"u64": 18446744073709551615, "i64": -9223372036854775808,
        "over": 2147483648, "under": -2147483649, "top": 2147483647, "bottom": -2147483648,
        "huge": 1e300, "tiny": -1e39, "half": 0.5})";
    Settings s(dir / "settings.json");
    for (const char* key : {"u64", "i64", "over", "under"}) EXPECT_EQ(s.getInt(key, 7), 7) << key;
    EXPECT_EQ(s.getInt("top"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(s.getInt("bottom"), -2147483647 - 1);
    for (const char* key : {"huge", "tiny"}) EXPECT_EQ(s.getFloat(key, 0.25f), 0.25f) << key;
    EXPECT_EQ(s.getFloat("half"), 0.5f);
}

TEST(StoredSettings, AChangeTheReaderCouldNotReadBackIsRefusedAndTheStoreKept) {
    fs::path dir = freshFolder("settings-refused");
    const fs::path file = dir / "settings.json";
    LogCapture log;
    QuietStderr quiet;

    // Compact, just under the reader's cap: rewritten with its layout it would pass it.
    std::string near = "{";
    for (int i = 0; i < 63; ++i) near += "\"k" + std::to_string(i) + "\":\"" + std::string(65000, 'x') + "\",";
    // The padding is sized from what is already there. With 7 bytes before it and 15 after it the
    // text ends at the cap - 64 + 22, which is 42 bytes below the cap. There are 65 entries, so a
    // layout that adds even one byte to each no longer fits. The subtraction is unsigned, so the
    // 63 entries above must stay more than 64 bytes under the cap.
    near += "\"pad\":\"" + std::string(Settings::kMaxStoreBytes - 64 - near.size(), 'x') + "\",\"mod\":\"kept\"}";
    ASSERT_LE(near.size(), Settings::kMaxStoreBytes);
    ASSERT_TRUE(files::writeFileAtomic(file, near));
    {
        Settings s(file);
        ASSERT_EQ(s.getString("mod"), "kept");
        EXPECT_FALSE(s.setString("mod", "changed"));
        EXPECT_TRUE(log.contains("Settings not saved: the store would take"));
        // A refused change must be undone in memory too, or this object would disagree with the
        // file that it failed to replace.
        EXPECT_EQ(s.getString("mod"), "kept");
        EXPECT_EQ(bytesOf(file), near);
    }
    EXPECT_EQ(Settings(file).getString("mod"), "kept");

    fs::remove(file);
    Settings s(file);
    ASSERT_TRUE(s.setString("name", "first"));
    // The bytes of the last good store, against which the file is compared after each refused
    // change.
    const std::string stored = bytesOf(file);
    struct Case {
        const char* what;
        std::function<bool()> change;
    };
    const Case cases[] = {
        {"past the cap", [&] { return s.setString("name", std::string(Settings::kMaxStoreBytes, 'x')); }},
        {"not a number", [&] { return s.setFloat("name", std::nanf("")); }},
        {"endless", [&] { return s.setFloat("volume", INFINITY); }},
        {"not UTF-8", [&] { return s.setString("name", "\xff\xfe"); }},
    };
    // The changes aim at a key that exists and at one that doesn't: the old value of "name" must
    // survive, and "volume" must not appear. JSON has no form for NaN or infinity, and its strings
    // must be valid Unicode.
    for (const Case& c : cases) {
        EXPECT_FALSE(c.change()) << c.what;
        EXPECT_EQ(s.getString("name"), "first") << c.what;
        EXPECT_FALSE(s.has("volume")) << c.what;
        EXPECT_EQ(bytesOf(file), stored) << c.what;
    }
    EXPECT_EQ(Settings(file).getString("name"), "first");
}

TEST(UntrustedJson, NestingDeeperThanTheLimitIsRefusedBeforeItIsBuilt) {
    struct Case {
        std::string text;
        // The limit handed to the parser, not the depth of the text. Arrays and objects both
        // count, so {"a":{"b":[]}} needs 3.
        int depth;
        bool read;
    };
    const std::vector<Case> cases = {
        {"[[1]]", 2, true},
        {"[[[1]]]", 2, false},
        {R"({"a":{"b":[]}})", 3, true},
        {R"({"a":{"b":[]}})", 2, false},
        {R"(["[[[[{{{{", "]]]\"[[[["])", 1, true},  // brackets in strings, with an escaped quote, do not nest
        {"[1]]]]][[", 1, false},                     // unbalanced: no JSON anyway
        {std::string(64, '[') + std::string(64, ']'), kMaxJsonDepth, true},
        {std::string(8u << 20, '['), kMaxJsonDepth, false},
    };
    for (const Case& c : cases) {
        // A refusal comes back as a discarded value and not as an exception, so that is what tells
        // the two outcomes apart.
        auto doc = parseUntrustedJson(c.text, c.depth);
        EXPECT_EQ(!doc.is_discarded(), c.read) << c.text.substr(0, 40) << " at depth " << c.depth;
    }
}

TEST(Files, ATemporaryIsMadeFreshAndNeverThroughAPlantedLink) {
    fs::path dir = freshFolder("files-links");
    const fs::path outside = dir / "outside.txt";
    ASSERT_TRUE(files::writeFileAtomic(outside, "untouched"));
    fs::create_symlink(outside, dir / "link");
    fs::create_symlink(dir / "nowhere", dir / "dangling");

    for (const char* taken : {"link", "dangling", "outside.txt"}) {
        // Cleared first so that an EEXIST left by the round before can't satisfy the check below.
        errno = 0;
        EXPECT_FALSE(files::createExclusive(dir / taken)) << taken;
        EXPECT_EQ(errno, EEXIST) << taken;
    }
    // Opening through the dangling link would have created its target, so the target's absence
    // shows that the link was not followed.
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    auto fresh = files::createExclusive(dir / "fresh");
    ASSERT_TRUE(fresh);
    ::close(*fresh);

    // Links under the names temporaries once had are not written through.
    fs::create_symlink(outside, dir / ("settings.json.tmp" + std::to_string(::getpid())));
    fs::create_symlink(outside, dir / "settings.json.part");
    ASSERT_TRUE(files::writeFileAtomic(dir / "settings.json", "{}"));
    EXPECT_EQ(bytesOf(outside), "untouched");
    EXPECT_EQ(bytesOf(dir / "settings.json"), "{}");

    // Two temporaries for the same target must get different names, so that writers don't share
    // one. The caller owns both descriptors and closes them.
    auto a = files::createTemporaryBeside(dir / "save.sav");
    auto b = files::createTemporaryBeside(dir / "save.sav");
    ASSERT_TRUE(a && b);
    ::close(a->fd);
    ::close(b->fd);
    EXPECT_NE(a->path, b->path);
    EXPECT_EQ(a->path.filename().string().rfind("save.sav.tmp-" + std::to_string(::getpid()) + "-", 0), 0u);
}

TEST(Files, AFailedReplaceSaysWhyAndLeavesNoTemporary) {
    fs::path dir = freshFolder("files-replace");
    // A directory with something in it stands where the file should go, so the temporary can be
    // written but the final replace fails.
    fs::create_directories(dir / "save.sav" / "inside");
    std::string error;
    EXPECT_FALSE(files::writeFileAtomic(dir / "save.sav", "bytes", &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    // "Success" is the usual text for an error number of zero, which would mean that the cause was
    // lost before the message was built.
    EXPECT_EQ(error.find("Success"), std::string::npos) << error;
    EXPECT_NE(error.find(std::error_code(EISDIR, std::generic_category()).message()), std::string::npos) << error;
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"save.sav"}));
}

TEST(Files, TemporariesLeftByKilledWritesAreRemovedAtStart) {
    fs::path dir = freshFolder("files-stale");
    pid_t child = ::fork();
    // The child only supplies a process number that is no longer in use. It leaves through _exit
    // so that it doesn't run the parent's exit handlers or flush copied buffers, and the wait
    // below is needed because an unreaped child still holds its number.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string gone = std::to_string(child), alive = std::to_string(::getppid()),
                      self = std::to_string(::getpid());
    const std::string random = "0123456789abcdef";
    // Leftovers are found in nested folders too. A temporary with this process's own number counts
    // as stale, so the sweep belongs before this process has writes under way.
    const std::vector<std::string> stale = {"settings.json.tmp-" + gone + "-" + random,
                                            "saves/a.sav.tmp-" + self + "-" + random,
                                            "mods/m/sfx.tmp-" + gone + "-" + random};
    // These stay because their process is still running, because they have no temporary's name, or
    // because what follows ".tmp-" lacks the full form of a process number and a 16-digit ending.
    const std::vector<std::string> kept = {"settings.json", "settings.json.tmp-" + alive + "-" + random,
                                           "saves/a.sav", "saves/b.tmp-" + gone + "-short", "mods/m/notes.tmp-x"};
    for (const auto& name : stale) ASSERT_TRUE(files::writeFileAtomic(dir / name, "half"));
    for (const auto& name : kept) ASSERT_TRUE(files::writeFileAtomic(dir / name, "whole"));

    EXPECT_EQ(files::removeStaleTemporaries(dir), stale.size());
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(bytesOf(dir / name), "whole") << name;
}

TEST(Files, AtomicWriteReplacesAndSafeNames) {
    fs::path dir = freshFolder("files");
    ASSERT_TRUE(files::writeFileAtomic(dir / "a" / "save.sav", "first"));
    ASSERT_TRUE(files::writeFileAtomic(dir / "a" / "save.sav", "second"));
    EXPECT_EQ(*files::readFile(dir / "a" / "save.sav").bytes, "second");
    EXPECT_EQ(files::listFiles(dir / "a"), (std::vector<std::string>{"save.sav"}));
    // A file over the limit gives no bytes at all and not a shortened text: "second" is 6 bytes
    // long and the limit is 3.
    EXPECT_FALSE(files::readFile(dir / "a" / "save.sav", 3).bytes);
    EXPECT_FALSE(files::readFile(dir / "missing").bytes);
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "x\ny"}) EXPECT_FALSE(files::isSafeFileName(bad)) << bad;
    // Leading dots are accepted as long as the whole name isn't "." or "..", and so are letters
    // outside ASCII.
    for (const char* good : {"My Save", "Mod (1)", "...x", "Ünïcode"}) EXPECT_TRUE(files::isSafeFileName(good)) << good;
}

TEST(Text, NumbersIgnoreLocaleAndRejectJunk) {
    EXPECT_EQ(text::formatFloat(0.5f), "0.5");
    EXPECT_EQ(text::parseFloat(" 2.25 "), 2.25f);
    EXPECT_FALSE(text::parseFloat("2,5"));
    // The whole text has to be a number; a valid start such as 12 is not enough.
    EXPECT_FALSE(text::parseInt("12a"));
    EXPECT_EQ(text::parseInt("+17"), 17);
    EXPECT_TRUE(text::equalsIgnoreCaseAscii("Room2CCont", "room2ccont"));
}

}  // namespace
