#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"
#include "engine/platform/text.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path freshFolder(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("facility-test-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

TEST(StoredSettings, RoundTripKindsAndRemoval) {
    fs::path dir = freshFolder("settings");
    {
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
    for (auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path().filename(), "settings.json");
}

TEST(StoredSettings, DamagedStoreIsReportedAndTreatedAsEmpty) {
    fs::path dir = freshFolder("settings-bad");
    for (std::string content : {std::string("{\"mod\": \"abc"), std::string("\x01\xff garbage"), std::string("[1,2]")}) {
        std::ofstream(dir / "settings.json", std::ios::binary) << content;
        LogCapture log;
        QuietStderr quiet;
        Settings s(dir / "settings.json");
        EXPECT_FALSE(s.has("mod"));
        EXPECT_EQ(log.lines(LogLevel::Error).size(), 1u) << content;
        s.setString("mod", "fresh");
        EXPECT_EQ(Settings(dir / "settings.json").getString("mod"), "fresh");
    }
}

TEST(Files, AtomicWriteReplacesAndSafeNames) {
    fs::path dir = freshFolder("files");
    ASSERT_TRUE(files::writeFileAtomic(dir / "a" / "save.sav", "first"));
    ASSERT_TRUE(files::writeFileAtomic(dir / "a" / "save.sav", "second"));
    EXPECT_EQ(*files::readFile(dir / "a" / "save.sav").bytes, "second");
    EXPECT_EQ(files::listFiles(dir / "a"), (std::vector<std::string>{"save.sav"}));
    EXPECT_FALSE(files::readFile(dir / "a" / "save.sav", 3).bytes);
    EXPECT_FALSE(files::readFile(dir / "missing").bytes);
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "x\ny"}) EXPECT_FALSE(files::isSafeFileName(bad)) << bad;
    for (const char* good : {"My Save", "Mod (1)", "...x", "Ünïcode"}) EXPECT_TRUE(files::isSafeFileName(good)) << good;
}

TEST(Text, NumbersIgnoreLocaleAndRejectJunk) {
    EXPECT_EQ(text::formatFloat(0.5f), "0.5");
    EXPECT_EQ(text::parseFloat(" 2.25 "), 2.25f);
    EXPECT_FALSE(text::parseFloat("2,5"));
    EXPECT_FALSE(text::parseInt("12a"));
    EXPECT_EQ(text::parseInt("+17"), 17);
    EXPECT_TRUE(text::equalsIgnoreCaseAscii("Room2CCont", "room2ccont"));
}

}  // namespace
