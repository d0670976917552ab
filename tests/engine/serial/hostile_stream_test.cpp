// Streams a broken or hostile file may hold: each one is refused with a FormatError that names
// the fault, before anything unbounded is allocated.
#include <gtest/gtest.h>

#include "engine/serial/concat.hpp"
#include "engine/serial/level_codec.hpp"
#include "engine/serial/stream_limits.hpp"
#include "stream_builder.hpp"

namespace engine::serial {
namespace {

using testing::Emit;
using testing::levelStream;
using testing::listName;
using testing::membersOf;
using testing::MemberSpec;
using testing::StreamBuilder;

struct Case {
    std::string name;
    std::string stream;
    std::string error;
};

Emit reference(std::int32_t id) {
    return [=](StreamBuilder& b) { b.reference(id); };
}
Emit stringObject(std::int32_t id, std::string text) {
    return [=](StreamBuilder& b) { b.stringObject(id, text); };
}

std::vector<std::uint8_t> varint(std::uint32_t value) {
    std::vector<std::uint8_t> bytes;
    for (; value >= 0x80; value >>= 7) bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
    bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

StreamBuilder started() {
    StreamBuilder b;
    b.header().library();
    return b;
}

// An NTF_save class record at the top level, with its metadata changed by `change`.
std::string soldierClass(const std::function<void(std::vector<MemberSpec>&)>& change, std::int32_t library = 2) {
    std::vector<MemberSpec> members = membersOf<NTF_save>();
    change(members);
    return started().classRecord(3, "NTF_save", members, library).bytes;
}

std::vector<Case> streamCases() {
    std::vector<Case> cases = {
        {"empty input", {}, "ends too early"},
        {"no stream header", StreamBuilder().u8(5).i32(1).bytes, "does not start with a stream header"},
        {"stream version 2.0", StreamBuilder().header(1, 2, 0).end().bytes, "unsupported stream version"},
        {"data after the end record", StreamBuilder().raw(levelStream()).u8(0).bytes, "data follows the end record"},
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
        {"string that is not UTF-8", levelStream({{"SaveTime", stringObject(3, "\xc3\x28")}}), "not valid UTF-8"},
        {"surrogate in UTF-8", levelStream({{"SaveTime", stringObject(3, "\xed\xa0\x80")}}), "not valid UTF-8"},
        {"two objects with one id", levelStream({{"SaveTime", stringObject(1, "x")}}), "object id 1 is used twice"},
        {"two libraries with one id", started().library().bytes, "library id 2 is used twice"},
        {"reference to a missing object", levelStream({{"SaveTime", reference(99)}}), "object 99, which is not in"},
        {"reference to an object of the wrong kind",
         levelStream({{"SaveTime", reference(3)}}, [](StreamBuilder& b) { b.stringList(3).null().i32(0).i32(0); }),
         "needs a string, but it is a List<string>"},
        {"inline object of the wrong kind", levelStream({{"achievements", stringObject(3, "x")}}),
         "holds a List<string>, not a string"},
        {"list whose items are the list itself",
         levelStream({{"achievements", reference(3)}},
                     [](StreamBuilder& b) { b.stringList(3).reference(3).i32(0).i32(0); }),
         "needs a string[], but it is a List<string>"},
        {"record array holding a list",
         levelStream({{"ntf", reference(3)}},
                     [](StreamBuilder& b) {
                         b.recordList<NTF_save>(3).reference(4).i32(1).i32(1);
                         b.recordArray<NTF_save>(4, 1).reference(3);
                     }),
         "needs a NTF_save, but it is a List<NTF_save>"},
        {"root of another kind",
         StreamBuilder().header(3).library().record<LevelSaveable>(1).stringObject(3, "x").end().bytes,
         "root object is not a SaveLoad+LevelSaveable"},
        {"missing root", StreamBuilder().header(9).library().record<LevelSaveable>(1).end().bytes,
         "root object 9 is missing"},
        {"unknown class", started().classRecord(3, "Hacker", membersOf<NTF_save>(), 2).bytes, "unknown class 'Hacker'"},
        {"record class written as a system class",
         started().classRecord(3, "NTF_save", membersOf<NTF_save>(), -1).bytes, "unknown class 'NTF_save'"},
        {"list of another element type",
         started()
             .classRecord(3, listName("System.Int32, mscorlib, Version=4.0.0.0"), testing::listMembers("string[]"), -1)
             .bytes,
         "unknown class"},
        {"list of records from another library",
         started()
             .classRecord(3, listName("NTF_save, Other, Version=1.0.0.0"), testing::listMembers("NTF_save[]"), -1)
             .bytes,
         "unknown class"},
        {"member missing", soldierClass([](auto& m) { m.pop_back(); }), "has 4 members, not 5"},
        {"unknown member", soldierClass([](auto& m) { m[1].name = "pwned"; }), "has no member 'pwned'"},
        {"member named twice", soldierClass([](auto& m) { m[1].name = m[0].name; }), "names member 'activated' twice"},
        {"member of the wrong type", soldierClass([](auto& m) { m[0].info = {8}; }), "is not declared as a bool"},
        {"unknown member type code", soldierClass([](auto& m) {
             m[0] = {m[0].name, 9, {}};
         }),
         "unknown member type code 9"},
        {"unused primitive type code", soldierClass([](auto& m) { m[0].info = {4}; }), "unknown primitive type code 4"},
        {"primitive type code past the last", soldierClass([](auto& m) { m[0].info = {19}; }),
         "unknown primitive type code 19"},
        {"class of another library",
         [] {
             auto b = started();
             b.library(3, "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
             return b.classRecord(4, "NTF_save", membersOf<NTF_save>(), 3).bytes;
         }(),
         "not from the game's library"},
        {"class of a library not given", soldierClass([](auto&) {}, 7), "library 7 has not been given"},
        {"class metadata not given", started().classWithId(3, 77).bytes, "refers to class metadata 77"},
        {"null run over the end of its array", started().stringArray(4, 3).nulls256(4).bytes,
         "run of 4 nulls does not fit the 3"},
        {"long null run over the end of its array", started().stringArray(4, 300).nulls(301).bytes,
         "run of 301 nulls does not fit the 300"},
        {"null run after elements", started().stringArray(4, 3).stringObject(5, "a").nulls256(3).bytes,
         "run of 3 nulls does not fit the 2"},
        {"empty null run", started().stringArray(4, 3).nulls256(0).bytes, "run of 0 nulls"},
        {"negative null run", started().stringArray(4, 3).nulls(-5).bytes, "run of -5 nulls"},
        {"null run in a member", levelStream({{"SaveTime", [](StreamBuilder& b) { b.nulls256(2); }}}),
         "run of nulls stands at member 'SaveTime'"},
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
        {"list counting more entries than its items hold",
         levelStream(
             {{"achievements", reference(3)}},
             [](StreamBuilder& b) { b.stringList(3).reference(4).i32(5).i32(0).stringArray(4, 2).nulls256(2); }),
         "counts 5 entries in 2 places"},
        {"list of negative size",
         levelStream({{"achievements", reference(3)}},
                     [](StreamBuilder& b) { b.stringList(3).reference(4).i32(-1).i32(0).stringArray(4, 0); }),
         "counts -1 entries"},
        {"list without items",
         levelStream({{"achievements", reference(3)}}, [](StreamBuilder& b) { b.stringList(3).null().i32(0).i32(0); }),
         "list 'achievements' has no items array"},
        {"null entry in a list of records",
         levelStream({{"ntf", reference(3)}},
                     [](StreamBuilder& b) {
                         b.recordList<NTF_save>(3).reference(4).i32(1).i32(1).recordArray<NTF_save>(4, 1).null();
                     }),
         "list 'ntf' holds a null entry"},
    };
    for (const std::uint8_t kind : {2, 3, 8, 16, 21, 22}) {
        cases.push_back(
            {concat("record kind ", std::to_string(kind)), started().u8(kind).bytes, "not used by save files"});
    }
    return cases;
}

TEST(HostileStreams, AreRefusedWithTheirFault) {
    for (const Case& c : streamCases()) {
        SCOPED_TRACE(c.name);
        try {
            readLevel(c.stream);
            ADD_FAILURE() << "read without error";
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

// Streams that cost little to send but much to hold: each is stopped at its cap.
std::vector<Case> capCases() {
    const auto allStrings = [] {
        StreamBuilder b = started();
        for (std::size_t id = 3; id < limits::kMaxObjects + 4; ++id) b.stringObject(static_cast<std::int32_t>(id), "");
        return b.bytes;
    };
    const auto allLibraries = [] {
        StreamBuilder b;
        b.header();
        for (std::size_t id = 2; id < limits::kMaxLibraries + 3; ++id) b.library(static_cast<std::int32_t>(id));
        return b.bytes;
    };
    const auto maxLength = static_cast<std::int32_t>(limits::kMaxArrayLength);
    const std::string longText(limits::kMaxStringBytes, 'x');
    constexpr std::int32_t copies = 20;   // times a 1 MiB string is referenced: over 16 MiB of text
    constexpr std::int32_t slots = 1100;  // references to one slot whose clipboard holds 1000 entries
    return {
        {"more objects than allowed", allStrings(), "too many objects"},
        {"more libraries than allowed", allLibraries(), "too many library records"},
        {"file over the size limit", std::string(limits::kMaxStreamBytes + 1, 0), "over the size limit"},
        {"more array elements than allowed",
         started().stringArray(3, maxLength).nulls(maxLength).stringArray(4, 1).bytes, "too many array elements"},
        {"one string copied over the text limit",
         levelStream({{"achievements", reference(3)}},
                     [&](StreamBuilder& b) {
                         b.stringList(3).reference(4).i32(copies).i32(0).stringArray(4, copies);
                         b.stringObject(5, longText);
                         for (int i = 1; i < copies; ++i) b.reference(5);
                     }),
         "strings are over the size limit"},
        {"one record copied over the element limit",
         levelStream({{"items", reference(3)}},
                     [&](StreamBuilder& b) {
                         b.recordList<SaveableCellData>(3).reference(4).i32(slots).i32(0);
                         b.recordArray<SaveableCellData>(4, slots);
                         for (int i = 0; i < slots; ++i) b.reference(5);
                         b.record<SaveableCellData>(5, {{"clipboardItems", reference(6)}});
                         b.stringArray(6, 1000).nulls(1000);
                     }),
         "more list and array entries than allowed"},
    };
}

TEST(HostileStreams, AreStoppedAtTheCaps) {
    for (const Case& c : capCases()) {
        SCOPED_TRACE(c.name);
        try {
            readLevel(c.stream);
            ADD_FAILURE() << "read without error";
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine::serial
