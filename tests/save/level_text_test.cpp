/*
 * Checks how the text form of a record escapes strings and tells null from empty.
 */
#include <gtest/gtest.h>

#include "save/records/level_text.hpp"

namespace save {
namespace {

TEST(LevelText, QuotesStringsSoThatEveryByteShows) {
    // Quote, backslash, newline, tab and the control bytes 01 and 7f come out escaped, while the
    // two UTF-8 bytes c3 a9 pass through as they are.
    const std::string text = levelToText(LevelSaveable{.SaveTime = "a\"b\\c\nd\te\x01\x7f \xc3\xa9"});
    EXPECT_NE(text.find("  SaveTime = \"a\\\"b\\\\c\\nd\\te\\x01\\x7f \xc3\xa9\"\n"), std::string::npos) << text;
}

TEST(LevelText, KeepsNullApartFromEmpty) {
    const std::string text = levelToText(LevelSaveable{.SaveTime = "", .achievements = std::vector<NullableString>{}});
    EXPECT_NE(text.find("  SaveTime = \"\"\n"), std::string::npos);
    EXPECT_NE(text.find("  achievements = List<string> (0)\n"), std::string::npos);
    EXPECT_NE(text.find("  ots_list = null\n"), std::string::npos);
    EXPECT_NE(text.find("  ZEV1025states = null\n"), std::string::npos);
}

}  // namespace
}  // namespace save
