/*
 * Checks how the text of a mod repository is read and written: the list of mods, a mod's
 * description, the size shown to the player and the address of a served file. The tests are mostly
 * tables of input and expected result, with a trace or streamed value naming the failing row.
 * Reading fails on two levels: an empty optional means the text was no record, while a record with
 * an unusable member still comes back with that member at its default. The last test works on the
 * global settings store, which it first points at a folder named after the process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/mods/mod_records.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/settings.hpp"

using namespace content;
namespace fs = std::filesystem;

namespace {

TEST(ModRecords, DatabaseListIsReadOnlyFromAnObject) {
    using Folders = std::optional<std::vector<std::string>>;
    // record says whether the text gives an object; folders stays nullopt when that object holds
    // no usable list. An empty list is a separate outcome: the mods window reports a missing list
    // as an error, but not an empty one.
    struct Case {
        std::string text;
        bool record;
        Folders folders;
    };
    // Order and repeats survive, and elements that are not strings are dropped one by one:
    // ["a",3,null,"b"] gives "a" and "b" instead of failing the list.
    std::vector<Case> cases = {
        {R"j({"modFolders":["NightShift","Night Shift (v2)","NightShift"]})j", true,
         std::vector<std::string>{"NightShift", "Night Shift (v2)", "NightShift"}},
        {R"({"modFolders":[]})", true, std::vector<std::string>{}},
        {R"({"mods":["a"]})", true, std::nullopt},           // the list member is missing: no list at all
        {R"({"modFolders":"a"})", true, std::nullopt},       // not a list
        {R"({"modFolders":["a",3,null,"b"]})", true, std::vector<std::string>{"a", "b"}},
        {R"({"modFolders":["a"],"extra":{"x":1}})", true, std::vector<std::string>{"a"}},
        {"", false, std::nullopt},
        {"[\"a\"]", false, std::nullopt},
        {"\"text\"", false, std::nullopt},
        {"<html>404</html>", false, std::nullopt},
        {R"({"modFolders":["a")", false, std::nullopt},  // cut short
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto db = readModDatabase(c.text);
        ASSERT_EQ(db.has_value(), c.record);
        if (db) {
            EXPECT_EQ(db->modFolders, c.folders);
        }
    }
}

TEST(ModRecords, DescriptionFieldsDefaultWhenMissingOrOfAnotherKind) {
    struct Case {
        std::string text;
        std::int32_t version;
        std::string displayName;
        float size;
        std::string imageFile;
    };
    // A number that does not fit its field gives the default, and is neither rounded nor clamped:
    // version 2.5 becomes 0, not 2, and 1e39, above the largest float of about 3.4e38, gives a
    // size of 0.
    std::vector<Case> cases = {
        {R"({"version":3,"displayName":"Night Shift","size":12.5,"imageFile":"cover.png"})", 3, "Night Shift", 12.5f, "cover.png"},
        {R"({"version":3,"displayName":"No picture","size":40})", 3, "No picture", 40.0f, ""},
        {R"({"Version":3,"name":"x","Size":1,"image":"y"})", 0, "", 0.0f, ""},  // other names: every field at its initial value
        {"{}", 0, "", 0.0f, ""},
        {R"({"version":"3","displayName":7,"size":"big","imageFile":false})", 0, "", 0.0f, ""},
        {R"({"version":2.5})", 0, "", 0.0f, ""},
        {R"({"version":4294967296})", 0, "", 0.0f, ""},  // beyond 32 bits
        {R"({"version":-2147483648})", INT32_MIN, "", 0.0f, ""},
        {R"({"version":2147483647})", INT32_MAX, "", 0.0f, ""},
        {R"({"size":1e39})", 0, "", 0.0f, ""},  // beyond a float
        {R"({"size":-1e300})", 0, "", 0.0f, ""},
        {R"({"displayName":"caf\u00e9 \u00fcber"})", 0, "caf\xc3\xa9 \xc3\xbc" "ber", 0.0f, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto info = readModInfo(c.text);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->version, c.version);
        EXPECT_EQ(info->displayName, c.displayName);
        EXPECT_EQ(info->size, c.size);
        EXPECT_EQ(info->imageFile, c.imageFile);
    }
    // Unlike "{}", which gives a record of defaults, these give no record, the JSON value null
    // included.
    for (std::string bad : {"", "   ", "null", "[]", "42", "{\"version\":", "\xff\xfe{}"}) EXPECT_FALSE(readModInfo(bad)) << bad;
}

TEST(ModRecords, NestingPastTheDepthLimitIsRefusedUnbuilt) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_FALSE(readModDatabase(nested(100000)));
    // Depth counts even inside a member that the record does not use, so the well-formed version
    // after it is not salvaged.
    EXPECT_FALSE(readModInfo("{\"extra\":" + nested(100000) + ",\"version\":5}"));
    // Members the record lacks may nest as far as any of our formats.
    auto info = readModInfo("{\"extra\":" + nested(engine::kMaxJsonDepth - 1) + ",\"version\":5}");
    // The object around the arrays adds a level, so this text is exactly kMaxJsonDepth deep and
    // must still be read to its end.
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, 5);
}

TEST(ModRecords, SizesShowInGeneralFormat) {
    // Seven significant digits at most, without trailing zeros: 3.14159265f shows as 3.141593, and
    // 1234567 keeps its digits instead of turning to an exponent.
    std::vector<std::pair<float, std::string>> cases = {
        {40.0f, "40"}, {12.5f, "12.5"}, {3.0f, "3"}, {2.5f, "2.5"}, {0.0f, "0"},
        {0.1f, "0.1"}, {3.14159265f, "3.141593"}, {1234567.0f, "1234567"}, {-7.25f, "-7.25"},
    };
    for (auto& [size, shown] : cases) EXPECT_EQ(formatModSize(size), shown) << size;
}

TEST(ModRecords, AddressesKeepTheNameAsOnePiece) {
    std::string base = "http://127.0.0.1:8000/repo/";
    // Slashes in the file part stay separators while other reserved characters are encoded.
    // "?x=1#y" becomes "%3Fx%3D1%23y", so it remains part of the path and starts no query or
    // fragment.
    std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"NightShift", "Mod.json", "http://127.0.0.1:8000/repo/NightShift/Mod.json"},
        {"Night Shift (v2)", "Assets/sfx", "http://127.0.0.1:8000/repo/Night%20Shift%20%28v2%29/Assets/sfx"},
        {"NightShift", "Assets/", "http://127.0.0.1:8000/repo/NightShift/Assets/"},
        {"NightShift", "pics/cover art.png", "http://127.0.0.1:8000/repo/NightShift/pics/cover%20art.png"},
        {"NightShift", "?x=1#y", "http://127.0.0.1:8000/repo/NightShift/%3Fx%3D1%23y"},
    };
    for (auto& [mod, file, address] : cases) EXPECT_EQ(modFileAddress(base, mod, file), address);
}

TEST(ModRecords, BaseAddressIsAStoredSettingEndingWithASlash) {
    fs::path dir = fs::temp_directory_path() / ("facility-mods-base-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine::Settings::resetGlobal(dir / "settings.json");
    // Taken before the test stores an address, so that the last check has the default to compare
    // with.
    std::string fallback = repositoryBaseAddress();
    EXPECT_EQ(fallback.back(), '/');
    // Stored without a final slash, which the reader must add: the mod's name is joined directly
    // to the base, and "mods" would otherwise run into it.
    engine::Settings::global().setString(kRepositorySettingKey, "http://127.0.0.1:9/mods");
    EXPECT_EQ(repositoryBaseAddress(), "http://127.0.0.1:9/mods/");
    engine::Settings::global().setString(kRepositorySettingKey, "http://127.0.0.1:9/");
    EXPECT_EQ(repositoryBaseAddress(), "http://127.0.0.1:9/");
    engine::Settings::global().setString(kRepositorySettingKey, "");
    EXPECT_EQ(repositoryBaseAddress(), fallback);
    fs::remove_all(dir);
}

}  // namespace
