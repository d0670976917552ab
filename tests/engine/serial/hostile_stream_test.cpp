// Streams a broken or hostile file may hold: each one is refused with a FormatError that names
// the fault, before anything unbounded is allocated.
#include <gtest/gtest.h>

#include "crate_schema.hpp"
#include "engine/serial/concat.hpp"
#include "engine/serial/object_graph.hpp"
#include "engine/serial/stream_limits.hpp"
#include "testkit/serial/expect_format_error.hpp"
#include "testkit/serial/stream_builder.hpp"

namespace engine::serial {
namespace {

using testing::crateStream;
using testing::Emit;
using testing::kCrateLibrary;
using testing::listName;
using testing::MemberLayout;
using testing::partClass;
using testing::started;
using testing::StreamBuilder;

// `error` is the telling part of the message, as in "has 3 members, not 4". `stream` is a
// std::string because its length counts: zero bytes are part of the data, and an empty stream is a
// case of its own.
struct Case {
    std::string name;
    std::string stream;
    std::string error;
};

// Captures by value because the lambda runs later, when crateStream writes the member; a captured
// reference to `id` would dangle by then.
Emit reference(std::int32_t id) {
    return [=](StreamBuilder& b) { b.reference(id); };
}
Emit stringObject(std::int32_t id, std::string text) {
    return [=](StreamBuilder& b) { b.stringObject(id, text); };
}

// Encodes a length as the stream does, seven bits a byte from the lowest up, with the top bit set
// on all but the last byte. 300 gives 0xAC 0x02: 300 & 0x7f is 0x2C, plus 0x80, and 300 >> 7 is 2.
// Zero still gives one byte.
std::vector<std::uint8_t> varint(std::uint32_t value) {
    std::vector<std::uint8_t> bytes;
    for (; value >= 0x80; value >>= 7) bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
    bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

// A stream whose header names `root`, holding a crate as object 1.
StreamBuilder withRoot(std::int32_t root) {
    // The crate stays object 1 whatever `root` says, so a root of 3 or 9 names something else or
    // nothing. No end record is written, which leaves room to add the object that the header
    // names: root 3 with a string as object 3 is of the wrong kind, and root 9 is missing.
    StreamBuilder b;
    b.header(root).library(2, kCrateLibrary).record(1, testing::crateClass());
    return b;
}

// A Part class record at the top level, with its metadata changed by `change`.
std::string partRecord(const std::function<void(std::vector<MemberLayout>&)>& change, std::int32_t library = 2) {
    // Works on a copy because partClass() returns a layout shared by the other cases. No member
    // values are supplied after the metadata, so the fault has to be found in the metadata itself.
    std::vector<MemberLayout> members = partClass().members;
    change(members);
    return started().classRecord(3, "Part", members, library).bytes;
}

// Messages go to logs and tools: a byte from the file shows escaped, never raw.
bool printable(std::string_view message) {
    // Passes 0x20 to 0x7e, so a newline, an escape byte 0x1b, 0x7f and the bytes of a multi-byte
    // UTF-8 character all fail.
    for (const char c : message)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
    return true;
}

// Parses a stream twice. The first parse checks that a FormatError with the expected text is
// thrown; the second catches the error to look at its message. The second needs no failure of its
// own for a stream that is accepted, since the first has covered that.
void expectRefused(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::expectFormatError([&] { graph::parseStream(c.stream, testing::crateSchema()); }, c.error);
        try {
            graph::parseStream(c.stream, testing::crateSchema());
        } catch (const FormatError& error) {
            EXPECT_TRUE(printable(error.what())) << error.what();
        }
    }
}

// Many streams stop right after the faulty record, without an end record, because the fault must
// be reported before the reader gets that far; otherwise the message would be about missing data.
// Faults that show only once everything is read, such as a missing root or a reference to object
// 99, come in streams that are properly ended.
std::vector<Case> streamCases() {
    // Some numbers traced: the prefix ff ff ff ff 0f is 2^32-1, four groups of seven ones and four
    // more bits. Offset 22 is where the library's name begins with its length prefix, after 17
    // header bytes, a kind byte and a four-byte id. In a string array of 3, one element leaves 2
    // places, so a run of 3 nulls is too long. The array of 1000 floats would need 4000 bytes and
    // has 4.
    std::vector<Case> cases = {
        {"empty input", {}, "ends too early"},
        {"no stream header", StreamBuilder().u8(5).i32(1).bytes, "does not start with a stream header"},
        {"stream version 2.0", StreamBuilder().header(1, 2, 0).end().bytes, "unsupported stream version"},
        {"data after the end record", StreamBuilder().raw(crateStream()).u8(0).bytes, "data follows the end record"},
        {"unknown record kind", started().u8(0x20).bytes, "unknown record kind 32"},
        {"null at the top level", started().null().bytes, "cannot stand at the top level"},
        {"reference at the top level", started().reference(1).bytes, "cannot stand at the top level"},
        {"header inside the stream", started().header().bytes, "cannot stand at the top level"},
        {"length prefix of six bytes",
         StreamBuilder().header().u8(12).i32(2).raw({0x80, 0x80, 0x80, 0x80, 0x80, 0}).bytes, "runs over five bytes"},
        {"length prefix over 2^31-1", StreamBuilder().header().u8(12).i32(2).raw({0xff, 0xff, 0xff, 0xff, 0x0f}).bytes,
         "over 2^31-1"},
        {"string over the length limit", started().u8(6).i32(3).raw(varint(limits::kMaxStringBytes + 1)).bytes,
         "over the limit"},
        {"string longer than the data", started().u8(6).i32(3).raw({100, 'a', 'b'}).bytes, "ends too early"},
        {"string that is not UTF-8", crateStream({{"label", stringObject(3, "\xc3\x28")}}), "not valid UTF-8"},
        {"surrogate in UTF-8", crateStream({{"label", stringObject(3, "\xed\xa0\x80")}}), "not valid UTF-8"},
        {"two objects with one id", crateStream({{"label", stringObject(1, "x")}}), "object id 1 is used twice"},
        {"two libraries with one id", started().library(2, kCrateLibrary).bytes, "library id 2 is used twice"},
        {"reference to a missing object", crateStream({{"label", reference(99)}}), "object 99, which is not in"},
        {"reference to an object of the wrong kind",
         crateStream({{"label", reference(3)}}, [](StreamBuilder& b) { b.stringList(3).null().i32(0).i32(0); }),
         "needs a string, but it is a List<string>"},
        {"inline object of the wrong kind", crateStream({{"tags", stringObject(3, "x")}}),
         "holds a List<string>, not a string"},
        {"list whose items are the list itself",
         crateStream({{"tags", reference(3)}}, [](StreamBuilder& b) { b.stringList(3).reference(3).i32(0).i32(0); }),
         "needs a string[], but it is a List<string>"},
        {"record array holding a list",
         crateStream({{"parts", reference(3)}},
                     [](StreamBuilder& b) {
                         // List 3 takes array 4 as its items, and the only element of array 4
                         // refers back to list 3. Both ids exist, so the refusal has to come from
                         // comparing kinds, not from a failed lookup.
                         b.recordList(3, partClass()).reference(4).i32(1).i32(1);
                         b.recordArray(4, 1, partClass()).reference(3);
                     }),
         "needs a Part, but it is a List<Part>"},
        {"list element of another list's kind",
         crateStream({{"lids", reference(3)}},
                     [](StreamBuilder& b) {
                         // The ids and the sizes agree here; only the element class differs, Lid
                         // in the list and Part in the array. The null element adds no fault of
                         // its own.
                         b.recordList(3, testing::lidClass()).reference(4).i32(1).i32(1);
                         b.recordArray(4, 1, partClass()).null();
                     }),
         "needs a Yard+Lid[], but it is a Part[]"},
        {"root of another kind", withRoot(3).stringObject(3, "x").end().bytes, "root object is not a Yard+Crate"},
        {"missing root", withRoot(9).end().bytes, "root object 9 is missing"},
        {"unknown class", started().classRecord(3, "Hacker", partClass().members, 2).bytes, "unknown class 'Hacker'"},
        {"unknown class named with control bytes",
         started().classRecord(3, "Hack\x01\x1b[2J\\", partClass().members, 2).bytes,
         "unknown class 'Hack\\x01\\x1b[2J\\x5c'"},
        {"library name that is not UTF-8", StreamBuilder().header().library(2, "Crates\xff, Version=1.0.0.0").bytes,
         "the name at offset 22 is not valid UTF-8"},
        {"class name that is not UTF-8", started().classRecord(3, "Part\xc3\x28", partClass().members, 2).bytes,
         "not valid UTF-8"},
        {"member name that is not UTF-8", partRecord([](auto& m) { m[1].name = "fitted\xed\xa0\x80"; }),
         "not valid UTF-8"},
        {"list class name that is not UTF-8",
         started().classRecord(3, listName("Part\xff, Crates"), testing::listMembers("Part[]"), -1).bytes,
         "not valid UTF-8"},
        {"record class written as a system class", started().classRecord(3, "Part", partClass().members, -1).bytes,
         "unknown class 'Part'"},
        {"list of the root record",
         started().classRecord(3, listName(std::string("Yard+Crate, ") + std::string(kCrateLibrary)),
                               testing::listMembers("Yard+Crate[]"), -1).bytes,
         "unknown class"},
        {"list of another element type",
         started()
             .classRecord(3, listName("System.Int32, mscorlib, Version=4.0.0.0"), testing::listMembers("string[]"), -1)
             .bytes,
         "unknown class"},
        {"list of records from another library",
         started().classRecord(3, listName("Part, Other, Version=1.0.0.0"), testing::listMembers("Part[]"), -1).bytes,
         "unknown class"},
        {"member missing", partRecord([](auto& m) { m.pop_back(); }), "has 3 members, not 4"},
        {"unknown member", partRecord([](auto& m) { m[1].name = "pwned"; }), "has no member 'pwned'"},
        {"member named twice", partRecord([](auto& m) { m[1].name = m[0].name; }), "names member 'fitted' twice"},
        {"member of the wrong type", partRecord([](auto& m) { m[0].info = {8}; }), "is not declared as a bool"},
        {"unknown member type code", partRecord([](auto& m) {
             // Replaces the whole entry but keeps the name, so the member is still a known one and
             // its type code is what is wrong.
             m[0] = {m[0].name, 9, {}};
         }),
         "unknown member type code 9"},
        {"unused primitive type code", partRecord([](auto& m) { m[0].info = {4}; }), "unknown primitive type code 4"},
        {"primitive type code past the last", partRecord([](auto& m) { m[0].info = {19}; }),
         "unknown primitive type code 19"},
        {"class of another library",
         [] {
             // Library 3 is declared before the class uses it, so the refusal is about which
             // library it is. The next case covers an id that was never declared.
             auto b = started();
             b.library(3, "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
             return b.classRecord(4, "Part", partClass().members, 3).bytes;
         }(),
         "not from the game's library"},
        {"class of a library not given", partRecord([](auto&) {}, 7), "library 7 has not been given"},
        {"class metadata not given", started().classWithId(3, 77).bytes, "refers to class metadata 77"},
        {"null run over the end of its array", started().stringArray(4, 3).nulls256(4).bytes,
         "run of 4 nulls does not fit the 3"},
        {"long null run over the end of its array", started().stringArray(4, 300).nulls(301).bytes,
         "run of 301 nulls does not fit the 300"},
        {"null run after elements", started().stringArray(4, 3).stringObject(5, "a").nulls256(3).bytes,
         "run of 3 nulls does not fit the 2"},
        {"empty null run", started().stringArray(4, 3).nulls256(0).bytes, "run of 0 nulls"},
        {"negative null run", started().stringArray(4, 3).nulls(-5).bytes, "run of -5 nulls"},
        {"null run in a member", crateStream({{"label", [](StreamBuilder& b) { b.nulls256(2); }}}),
         "run of nulls stands at member 'label'"},
        {"negative array length", started().stringArray(4, -1).bytes, "negative length"},
        {"array over the length limit",
         started().stringArray(4, static_cast<std::int32_t>(limits::kMaxArrayLength) + 1).bytes, "over the limit"},
        {"float array longer than the data", started().primitiveArray(4, 1000, 11).f32(1).bytes,
         "longer than the data left"},
        {"jagged array", started().binaryArray(4, 1, 1, 0, 1, {}).bytes, "only single-dimension arrays"},
        {"unknown array shape", started().binaryArray(4, 9, 1, 0, 1, {}).bytes, "unknown array shape 9"},
        {"array of rank 2", started().binaryArray(4, 0, 2, 0, 1, {}).bytes, "rank 2"},
        {"array of ints", started().primitiveArray(4, 0, 8).bytes, "arrays of primitive type 8"},
        {"array of an unknown primitive type", started().primitiveArray(4, 0, 0).bytes,
         "unknown primitive type code 0"},
        {"array of an unknown class", started().binaryArray(4, 0, 1, 0, 4, testing::classInfo("Hacker", 2)).bytes,
         "arrays of 'Hacker'"},
        {"array of objects", started().binaryArray(4, 0, 1, 0, 2, {}).bytes, "arrays of element type 2"},
    };
    // Only the kind byte is written, with no body. A reader that tried to read the record's fields
    // before refusing the kind would run out of data and report that instead. std::to_string turns
    // the byte into digits for the case name.
    for (const std::uint8_t kind : {2, 3, 8, 16, 21, 22}) {
        cases.push_back(
            {concat("record kind ", std::to_string(kind)), started().u8(kind).bytes, "not used by save files"});
    }
    return cases;
}

TEST(HostileStreams, AreRefusedWithTheirFault) { expectRefused(streamCases()); }

// Streams that cost little to send but much to hold: each is stopped at its cap.
std::vector<Case> capCases() {
    // Ids run from 3 to kMaxObjects + 3, which makes kMaxObjects + 1 strings: a cap of 10 would
    // give ids 3 to 13, eleven objects. The ids differ so that the refusal for a repeated id
    // cannot come first, and the empty text keeps the stream short.
    const auto allStrings = [] {
        StreamBuilder b = started();
        for (std::size_t id = 3; id < limits::kMaxObjects + 4; ++id) b.stringObject(static_cast<std::int32_t>(id), "");
        return b.bytes;
    };
    // One more library than the cap, ids 2 to kMaxLibraries + 2. The name repeats but the ids do
    // not, so it is the count that is refused.
    const auto allLibraries = [] {
        StreamBuilder b;
        b.header();
        for (std::size_t id = 2; id < limits::kMaxLibraries + 3; ++id) {
            b.library(static_cast<std::int32_t>(id), kCrateLibrary);
        }
        return b.bytes;
    };
    const auto maxLength = static_cast<std::int32_t>(limits::kMaxArrayLength);
    // The oversized file is all zero bytes, so being told of its size, not of a missing header,
    // shows that the size is checked before the content. In the last case one null run fills an
    // array of the greatest length, which is allowed by itself; the second array, of length 1,
    // then takes the total over the cap. The run stands for all those elements in a single record,
    // so the stream stays tiny.
    return {
        {"more objects than allowed", allStrings(), "too many objects"},
        {"more libraries than allowed", allLibraries(), "too many library records"},
        {"file over the size limit", std::string(limits::kMaxStreamBytes + 1, 0), "over the size limit"},
        {"more array elements than allowed",
         started().stringArray(3, maxLength).nulls(maxLength).stringArray(4, 1).bytes, "too many array elements"},
    };
}

TEST(HostileStreams, AreStoppedAtTheCaps) { expectRefused(capCases()); }

}  // namespace
}  // namespace engine::serial
