// Streams other writers may produce: objects before the root or inline, libraries between
// records, shared objects, members in another order. They read like the usual layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "crate_schema.hpp"
#include "graph_node.hpp"
#include "testkit/serial/stream_builder.hpp"

namespace engine::serial {
namespace {

using testing::crateSchema;
using testing::crateStream;
using testing::Emit;
using testing::Node;
using testing::partClass;
using testing::started;
using testing::StreamBuilder;
using Strings = std::vector<NullableString>;

// Captures the id by value because the returned function runs later, when the record's values are
// written.
Emit reference(std::int32_t id) {
    return [=](StreamBuilder& b) { b.reference(id); };
}

Node parse(std::string_view stream) { return Node::parse(stream, crateSchema()); }

TEST(StreamOrder, ObjectsMayComeBeforeTheRootThatReferencesThem) {
    StreamBuilder b = started();
    // List 4 points forward to array 5, whose one element points back to string 3. The two ones
    // are the list's size and version, so references are tried in both directions before the root
    // appears.
    b.stringObject(3, "early").stringList(4).reference(5).i32(1).i32(1).stringArray(5, 1).reference(3);
    b.record(1, testing::crateClass(), {{"label", reference(3)}, {"tags", reference(4)}}).end();
    const Node crate = parse(b.bytes);
    EXPECT_EQ(crate["label"].text(), "early");
    EXPECT_EQ(crate["tags"].strings(), (Strings{"early"}));
}

TEST(StreamOrder, ObjectsMayStandInlineInMembersAndElements) {
    // Each object stands where its holder would otherwise have a reference, so the holder's
    // remaining values come after the whole nested object. In tags, array 4 takes "a", null and a
    // reference to that same "a"; the 3 and 7 that follow are the size and version of list 3. In
    // parts, the last two ones belong to list 7, not to record 9.
    const Node crate = parse(crateStream({
        {"tags",
         [](StreamBuilder& b) {
             b.stringList(3).stringArray(4, 3).stringObject(5, "a").null().reference(5).i32(3).i32(7);
         }},
        {"weights",
         [](StreamBuilder& b) {
             b.floatArray(6, {1.5f, -2.0f});
         }},
        {"parts",
         [](StreamBuilder& b) {
             b.recordList(7, partClass()).recordArray(8, 1, partClass());
             b.record(9, partClass(), {{"fitted", [](StreamBuilder& s) { s.u8(1); }}}).i32(1).i32(1);
         }},
    }));
    EXPECT_EQ(crate["tags"].strings(), (Strings{"a", std::nullopt, "a"}));
    EXPECT_EQ(crate["weights"].floats(), (std::vector<float>{1.5f, -2.0f}));
    ASSERT_EQ(crate["parts"].size(), 1u);
    EXPECT_TRUE(crate["parts"][0]["fitted"].boolean());
}

TEST(StreamOrder, LibrariesMayComeBetweenRecordsAndElements) {
    constexpr std::string_view other = "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    const Node crate = parse(crateStream({{"tags", reference(3)}}, [&](StreamBuilder& b) {
        b.library(10, other).stringList(3).reference(4).i32(2).i32(2);
        // Array 4 announces two elements, and the library records among them must not be counted:
        // it holds just "x" and null.
        b.library(11, other).stringArray(4, 2).library(12, other).stringObject(5, "x").library(13, other).null();
        b.library(14, other);
    }));
    EXPECT_EQ(crate["tags"].strings(), (Strings{"x", std::nullopt}));
}

TEST(StreamOrder, SharedObjectsAreOneObjectForEachHolder) {
    const Node crate =
        parse(crateStream({{"parts", reference(3)}, {"label", reference(7)}}, [](StreamBuilder& b) {
            // The size is 2 although array 4 has three slots, as in a list with spare capacity.
            // The third slot must not show up as a part.
            b.recordList(3, partClass()).reference(4).i32(2).i32(2);
            b.recordArray(4, 3, partClass()).reference(5).reference(5).null();
            // The name refers to string 7 before it has been read; the string first stands inside
            // array 6, which is itself written after this record.
            b.record(5, partClass(), {{"name", reference(7)}, {"notes", reference(6)}});
            b.stringArray(6, 2).stringObject(7, "shared").reference(7);
        }));
    const Node parts = crate["parts"];
    ASSERT_EQ(parts.size(), 2u);
    // Compares object identity, not contents: both elements refer to record 5.
    EXPECT_EQ(parts[0].object(), parts[1].object());
    EXPECT_EQ(parts[0]["notes"].strings(), (Strings{"shared", "shared"}));
    EXPECT_EQ(parts[0]["name"].object(), crate["label"].object());
    EXPECT_EQ(crate["label"].text(), "shared");
}

TEST(StreamOrder, MembersBindByNameInWhateverOrderTheClassGivesThem) {
    auto members = partClass().members;
    std::reverse(members.begin(), members.end());  // size first, fitted last
    const Node crate = parse(crateStream({{"parts", reference(3)}}, [&](StreamBuilder& b) {
        b.recordList(3, partClass()).reference(4).i32(2).i32(2).recordArray(4, 2, partClass());
        b.reference(5).reference(6);
        // The values follow the reversed metadata: size 2.5, null notes, null name, then fitted as
        // 0.
        b.classRecord(5, "Part", members, 2).f32(2.5f).null().null().u8(0);
        // Record 6 borrows the metadata of record 5 and with it the reversed order, so "b" is the
        // name and the last byte is fitted.
        b.classWithId(6, 5).f32(0).null().stringObject(7, "b").u8(1);
    }));
    const Node parts = crate["parts"];
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]["size"].single(), 2.5f);
    EXPECT_FALSE(parts[0]["fitted"].boolean());
    EXPECT_TRUE(parts[1]["fitted"].boolean());
    EXPECT_EQ(parts[1]["name"].text(), "b");
    EXPECT_EQ(parts[1]["size"].single(), 0.0f);
}

TEST(StreamOrder, OtherEncodingsOfTheSameValuesRead) {
    // Array 3 has shape 0, rank 1, length 2 and element type 0 with info 11, so two floats follow.
    // Array 5 has length 1 and element type 1, which needs no info. The version of list 4 is 0
    // here and has no effect on the strings read.
    const Node crate = parse(crateStream({
        // Any non-zero byte is true.
        {"open", [](StreamBuilder& b) { b.u8(2); }},
        // The general array record for float and string arrays.
        {"weights", [](StreamBuilder& b) { b.binaryArray(3, 0, 1, 2, 0, {11}).f32(0.5f).f32(4.0f); }},
        {"tags",
         [](StreamBuilder& b) { b.stringList(4).binaryArray(5, 0, 1, 1, 1, {}).stringObject(6, "b").i32(1).i32(0); }},
    }));
    EXPECT_TRUE(crate["open"].boolean());
    EXPECT_EQ(crate["weights"].floats(), (std::vector<float>{0.5f, 4.0f}));
    EXPECT_EQ(crate["tags"].strings(), (Strings{"b"}));
}

TEST(StreamOrder, OnlySimpleLibraryNamesAreCompared) {
    StreamBuilder b;
    // Only the part before the first comma has to match, so this version number must not matter.
    // The list's type name below is likewise shortened after its version.
    b.header().library(2, "Crates, Version=9.9.9.9, Culture=neutral, PublicKeyToken=null");
    b.record(1, testing::crateClass(), {{"tags", reference(3)}});
    b.classRecord(3, testing::listName("System.String, mscorlib, Version=2.0.0.0"), testing::listMembers("string[]"),
                  -1);
    b.reference(4).i32(0).i32(0).stringArray(4, 0).end();
    const Node tags = parse(b.bytes)["tags"];
    // A list of size 0 must read as present and empty, which differs from a null member.
    ASSERT_FALSE(tags.isNull());
    EXPECT_EQ(tags.strings(), Strings{});
}

}  // namespace
}  // namespace engine::serial
