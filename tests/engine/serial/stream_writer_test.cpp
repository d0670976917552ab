/*
 * Checks the stream writer in three ways: its bytes against streams assembled by hand with
 * StreamBuilder, its output read back through Node, and the errors it raises for crates that break
 * a limit. The byte comparisons fix ids, object order and the choice of null records, while the
 * read-back test looks only at values. Crate fields left out of an initializer keep their
 * defaults.
 */
#include <gtest/gtest.h>

#include "crate_records.hpp"
#include "crate_schema.hpp"
#include "engine/serial/stream_limits.hpp"
#include "graph_node.hpp"
#include "testkit/serial/expect_format_error.hpp"
#include "testkit/serial/stream_builder.hpp"

namespace engine::serial {
namespace {

using testing::Crate;
using testing::crateClass;
using testing::Lid;
using testing::Node;
using testing::Part;
using testing::partClass;
using testing::writeCrate;
using Strings = std::vector<NullableString>;

TEST(StreamWriter, WritesTheDefaultRootAsHeaderLibraryRootAndEnd) {
    EXPECT_EQ(writeCrate(Crate{}), testing::crateStream());
}

// Ids in the order objects are first met, objects in the order first referenced, each class's
// metadata once, the one empty string shared, null runs by their length.
TEST(StreamWriter, LaysObjectsOutAsBinaryFormatterDoes) {
    // The data is picked to reach the special cases: a repeated empty string, and null runs of 1,
    // 2 and 256.
    const Crate crate{.label = "",
                      .tags = Strings{"", "", "a", std::nullopt, std::nullopt},
                      .weights = std::vector<float>{1.5f},
                      .seals = std::vector<bool>{true, false},
                      .parts = std::vector<Part>{{.name = "", .notes = Strings(256)},
                                                 {.fitted = true, .notes = Strings{std::nullopt}}}};
    testing::StreamBuilder b = testing::started();
    b.recordClass(1, crateClass()).stringObject(3, "").i32(0).u8(0);
    // The lists and arrays held by the root get ids 4 to 7 here, before any of them is written;
    // the last member, lids, is unset and so null.
    b.reference(4).reference(5).reference(6).reference(7).null();
    // The version is written equal to the size, here 5 for both.
    b.stringList(4).reference(8).i32(5).i32(5);
    b.primitiveArray(5, 1, 11).f32(1.5f);
    b.primitiveArray(6, 2, 1).u8(1).u8(0);
    b.recordList(7, partClass()).reference(9).i32(2).i32(2);
    // Meeting the empty string again uses up an id (10), unless it was the object met just before.
    b.stringArray(8, 5).reference(3).reference(3).stringObject(11, "a").nulls256(2);
    // Records in an array are written as references and follow the array, unlike the string "a"
    // above, which stands inline at its first use.
    b.recordArray(9, 2, partClass()).reference(12).reference(13);
    b.recordClass(12, partClass()).u8(0).reference(3).reference(15).f32(0);  // the empty string uses up 14
    // The second part takes its metadata from record 12. Its name was left unset and is written as
    // null, not as the empty string.
    b.classWithId(13, 12).u8(1).null().reference(16).f32(0);
    // A run of 256 no longer fits the one-byte count, so it takes the long form; the single null
    // below takes the plain record.
    b.stringArray(15, 256).nulls(256);
    b.stringArray(16, 1).null();
    EXPECT_EQ(writeCrate(crate), b.end().bytes);
}

TEST(StreamWriter, RecordsReadBackAsWritten) {
    // Gives null runs of 1, 2 and 300 between strings, so a miscounted run would shift the entries
    // after it. The resize adds empty optionals, which are the 300 nulls, and the two escaped
    // bytes are one non-ASCII character in UTF-8.
    const Strings notes = [] {
        Strings values{std::nullopt, "a", std::nullopt, std::nullopt, "\xc3\xbc"};
        values.resize(values.size() + 300);
        values.push_back("");
        return values;
    }();
    const Crate crate{.label = "crate",
                      .count = -7,
                      .open = true,
                      .tags = Strings{"x", std::nullopt, ""},
                      .weights = std::vector<float>{0.25f, -3.0f},
                      .seals = std::vector<bool>{false, true},
                      .parts = std::vector<Part>{{.fitted = true, .name = "p", .notes = notes, .size = 1.5f}},
                      .lids = std::vector<Lid>{{.colour = "red", .hinged = true}, {}}};
    const Node read = Node::parse(writeCrate(crate), testing::crateSchema());
    EXPECT_EQ(read["label"].text(), "crate");
    EXPECT_EQ(read["count"].int32(), -7);
    EXPECT_TRUE(read["open"].boolean());
    EXPECT_EQ(read["tags"].strings(), *crate.tags);
    EXPECT_EQ(read["weights"].floats(), *crate.weights);
    ASSERT_EQ(read["seals"].size(), 2u);
    EXPECT_FALSE(read["seals"][0].boolean());
    EXPECT_TRUE(read["seals"][1].boolean());
    const Node part = read["parts"][0];
    EXPECT_TRUE(part["fitted"].boolean());
    EXPECT_EQ(part["name"].text(), "p");
    EXPECT_EQ(part["notes"].strings(), notes);
    EXPECT_EQ(part["size"].single(), 1.5f);
    ASSERT_EQ(read["lids"].size(), 2u);
    EXPECT_EQ(read["lids"][0]["colour"].text(), "red");
    EXPECT_TRUE(read["lids"][0]["hinged"].boolean());
    // The second lid was left at its defaults, so its colour must come back as null and not as an
    // empty string.
    EXPECT_TRUE(read["lids"][1]["colour"].isNull());
}

TEST(StreamWriter, RefusesRecordsTheReaderWouldRefuse) {
    // The byte e9 opens a three-byte UTF-8 sequence, but the string ends there.
    const std::string badUtf8 = "caf\xe9";
    struct Case {
        std::string name;
        Crate crate;
        std::string error;
    };
    // The string and array cases go one past their limits. The lids alone number kMaxObjects, so
    // the crate that holds them already takes the total over.
    const std::vector<Case> cases = {
        {"string that is not UTF-8", Crate{.label = badUtf8}, "not valid UTF-8"},
        {"list entry that is not UTF-8", Crate{.tags = Strings{"ok", badUtf8}}, "not valid UTF-8"},
        {"record string that is not UTF-8", Crate{.parts = std::vector<Part>{{.name = badUtf8}}}, "not valid UTF-8"},
        {"string over the length limit", Crate{.label = std::string(limits::kMaxStringBytes + 1, 'x')},
         "over the length limit"},
        {"array over the length limit", Crate{.weights = std::vector<float>(limits::kMaxArrayLength + 1)},
         "over the length limit"},
        {"more objects than a stream may hold", Crate{.lids = std::vector<Lid>(limits::kMaxObjects)}, "more objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::expectFormatError([&] { writeCrate(c.crate); }, c.error);
    }
}

}  // namespace
}  // namespace engine::serial
