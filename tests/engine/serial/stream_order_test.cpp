// Streams other writers may produce: objects before the root or inline, libraries between
// records, shared objects, members in another order. They read like the usual layout.
#include <gtest/gtest.h>

#include "engine/serial/level_codec.hpp"
#include "stream_builder.hpp"

namespace engine::serial {
namespace {

using testing::Emit;
using testing::levelStream;
using testing::StreamBuilder;

Emit reference(std::int32_t id) {
    return [=](StreamBuilder& b) { b.reference(id); };
}

TEST(StreamOrder, ObjectsMayComeBeforeTheRootThatReferencesThem) {
    StreamBuilder b;
    b.header().library();
    b.stringObject(3, "early").stringList(4).reference(5).i32(1).i32(1).stringArray(5, 1).reference(3);
    b.record<LevelSaveable>(1, {{"SaveTime", reference(3)}, {"achievements", reference(4)}}).end();
    const LevelSaveable level = readLevel(b.bytes);
    EXPECT_EQ(level.SaveTime, "early");
    EXPECT_EQ(level.achievements, (std::vector<NullableString>{"early"}));
}

TEST(StreamOrder, ObjectsMayStandInlineInMembersAndElements) {
    const LevelSaveable level = readLevel(levelStream({
        {"achievements",
         [](StreamBuilder& b) {
             b.stringList(3).stringArray(4, 3).stringObject(5, "a").null().reference(5).i32(3).i32(7);
         }},
        {"ZEV1025states",
         [](StreamBuilder& b) {
             b.floatArray(6, {1.5f, -2.0f});
         }},
        {"ntf",
         [](StreamBuilder& b) {
             b.recordList<NTF_save>(7).recordArray<NTF_save>(8, 1).record<NTF_save>(
                 9, {{"zev173OnMe", [](auto& s) { s.u8(1); }}});
             b.i32(1).i32(1);
         }},
    }));
    EXPECT_EQ(level.achievements, (std::vector<NullableString>{"a", std::nullopt, "a"}));
    EXPECT_EQ(level.ZEV1025states, (std::vector<float>{1.5f, -2.0f}));
    ASSERT_TRUE(level.ntf && level.ntf->size() == 1);
    EXPECT_TRUE((*level.ntf)[0].zev173OnMe);
}

TEST(StreamOrder, LibrariesMayComeBetweenRecordsAndElements) {
    constexpr std::string_view other = "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    const LevelSaveable level = readLevel(levelStream({{"achievements", reference(3)}}, [&](StreamBuilder& b) {
        b.library(10, other).stringList(3).reference(4).i32(2).i32(2);
        b.library(11, other).stringArray(4, 2).library(12, other).stringObject(5, "x").library(13, other).null();
        b.library(14, other);
    }));
    EXPECT_EQ(level.achievements, (std::vector<NullableString>{"x", std::nullopt}));
}

TEST(StreamOrder, SharedObjectsAreCopiedToEachHolder) {
    const LevelSaveable level =
        readLevel(levelStream({{"items", reference(3)}, {"SaveTime", reference(7)}}, [](StreamBuilder& b) {
            b.recordList<SaveableCellData>(3).reference(4).i32(2).i32(2);
            b.recordArray<SaveableCellData>(4, 3).reference(5).reference(5).null();
            b.record<SaveableCellData>(5, {{"str", reference(7)}, {"clipboardItems", reference(6)}});
            b.stringArray(6, 2).stringObject(7, "shared").reference(7);
        }));
    ASSERT_TRUE(level.items && level.items->size() == 2);
    for (const SaveableCellData& slot : *level.items) {
        EXPECT_EQ(slot.str, "shared");
        EXPECT_EQ(slot.clipboardItems, (std::vector<NullableString>{"shared", "shared"}));
    }
    EXPECT_EQ(level.SaveTime, "shared");
}

TEST(StreamOrder, MembersBindByNameInWhateverOrderTheClassGivesThem) {
    auto members = testing::membersOf<NTF_save>();
    std::reverse(members.begin(), members.end());  // zev173Captured first, activated last
    const LevelSaveable level = readLevel(levelStream({{"ntf", reference(3)}}, [&](StreamBuilder& b) {
        b.recordList<NTF_save>(3).reference(4).i32(2).i32(2).recordArray<NTF_save>(4, 2).reference(5).reference(6);
        b.classRecord(5, "NTF_save", members, 2).u8(1).u8(0).u8(0).u8(0).u8(0);
        b.classWithId(6, 5).u8(0).u8(0).u8(0).u8(0).u8(1);
    }));
    ASSERT_TRUE(level.ntf && level.ntf->size() == 2);
    EXPECT_TRUE((*level.ntf)[0].zev173Captured);
    EXPECT_FALSE((*level.ntf)[0].activated);
    EXPECT_TRUE((*level.ntf)[1].activated);
    EXPECT_FALSE((*level.ntf)[1].zev173Captured);
}

TEST(StreamOrder, OtherEncodingsOfTheSameValuesRead) {
    const LevelSaveable level = readLevel(levelStream({
        // Any non-zero byte is true.
        {"Ach_console_used", [](StreamBuilder& b) { b.u8(2); }},
        // The general array record for float and string arrays.
        {"ZEV1025states", [](StreamBuilder& b) { b.binaryArray(3, 0, 1, 2, 0, {11}).f32(0.5f).f32(4.0f); }},
        {"achievements",
         [](StreamBuilder& b) { b.stringList(4).binaryArray(5, 0, 1, 1, 1, {}).stringObject(6, "b").i32(1).i32(0); }},
    }));
    EXPECT_TRUE(level.Ach_console_used);
    EXPECT_EQ(level.ZEV1025states, (std::vector<float>{0.5f, 4.0f}));
    EXPECT_EQ(level.achievements, (std::vector<NullableString>{"b"}));
}

TEST(StreamOrder, OnlySimpleLibraryNamesAreCompared) {
    StreamBuilder b;
    b.header().library(2, "Facility, Version=9.9.9.9, Culture=neutral, PublicKeyToken=null");
    b.record<LevelSaveable>(1, {{"achievements", reference(3)}});
    b.classRecord(3, testing::listName("System.String, mscorlib, Version=2.0.0.0"), testing::listMembers("string[]"),
                  -1);
    b.reference(4).i32(0).i32(0).stringArray(4, 0).end();
    EXPECT_EQ(readLevel(b.bytes).achievements, std::vector<NullableString>{});
}

}  // namespace
}  // namespace engine::serial
