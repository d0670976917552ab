/*
 * Turns typed calls into the bytes of an MS-NRBF stream, appending to one string that is the
 * builder's whole state. Each builder method returns the builder, so a stream reads as one chained
 * expression in wire order. Free functions prepare the member layouts; classRecord writes a layout
 * as metadata, and values then walks the same layout so that the data lines up with it. Ids,
 * lengths and record order are written as given and not checked, which leaves a caller free to
 * build a malformed stream.
 */
#include "testkit/serial/stream_builder.hpp"

#include <bit>

#include "engine/serial/concat.hpp"
namespace engine::serial::testing {
namespace {

using schema::Slot;

// The code decides what additional information a member carries: none for strings and string
// arrays, a primitive code for primitives and their arrays, a name for system classes, and a name
// with a library id for other classes.
constexpr std::uint8_t kPrimitiveCode = 0, kStringCode = 1, kSystemClassCode = 3, kClassCode = 4, kStringArrayCode = 6,
                       kPrimitiveArrayCode = 7;
constexpr std::uint8_t kBoolean = 1, kInt32 = 8, kSingle = 11;

// Borrows a temporary builder so that the length prefix has a single implementation; "abc" becomes
// 03 61 62 63.
std::vector<std::uint8_t> prefixed(std::string_view text) {
    StreamBuilder b;
    b.lps(text);
    return {b.bytes.begin(), b.bytes.end()};
}

}  // namespace

// The record and library names matter just for the three record slots. A record list puts both
// into its generic type name and carries no library id, while a record or record array carries the
// plain class name and the id.
MemberLayout memberLayout(std::string name, schema::SlotType type, std::string_view record, std::string_view library) {
    switch (type.slot) {
        case Slot::Int32: return {std::move(name), kPrimitiveCode, {kInt32}};
        case Slot::Single: return {std::move(name), kPrimitiveCode, {kSingle}};
        case Slot::Boolean: return {std::move(name), kPrimitiveCode, {kBoolean}};
        case Slot::String: return {std::move(name), kStringCode, {}};
        case Slot::FloatArray: return {std::move(name), kPrimitiveArrayCode, {kSingle}};
        case Slot::BoolArray: return {std::move(name), kPrimitiveArrayCode, {kBoolean}};
        case Slot::StringArray: return {std::move(name), kStringArrayCode, {}};
        case Slot::StringList: return {std::move(name), kSystemClassCode, prefixed(listName(kStringType))};
        case Slot::RecordList:
            return {std::move(name), kSystemClassCode, prefixed(listName(concat(record, ", ", library)))};
        case Slot::RecordArray: return {std::move(name), kClassCode, classInfo(concat(record, "[]"), 2)};
        case Slot::Record: return {std::move(name), kClassCode, classInfo(record, 2)};
    }
    // Reached when the slot matches no case. The empty layout has no primitive code, so values
    // would throw on it unless given a value for it.
    return {};
}

// For example, "A" with library 2 gives 01 41 02 00 00 00.
std::vector<std::uint8_t> classInfo(std::string_view name, std::int32_t library) {
    StreamBuilder b;
    b.lps(name).i32(library);
    return {b.bytes.begin(), b.bytes.end()};
}

std::vector<MemberLayout> listMembers(std::string_view elementArray, std::int32_t library) {
    MemberLayout items{"_items", kStringArrayCode, {}};
    // "string[]" is a marker compared literally, because string arrays have their own code and
    // need no class name.
    if (elementArray != "string[]") items = {"_items", kClassCode, classInfo(elementArray, library)};
    return {items, {"_size", kPrimitiveCode, {kInt32}}, {"_version", kPrimitiveCode, {kInt32}}};
}

// The outer brackets hold the generic argument list and the inner ones a single argument, whose
// own commas would otherwise split it.
std::string listName(std::string_view elementAssemblyQualifiedName) {
    return concat("System.Collections.Generic.List`1[[", elementAssemblyQualifiedName, "]]");
}

std::string listNameOf(const ClassLayout& element) { return listName(concat(element.name, ", ", element.library)); }

StreamBuilder& StreamBuilder::u8(std::uint8_t value) {
    bytes.push_back(static_cast<char>(value));
    return *this;
}

StreamBuilder& StreamBuilder::i32(std::int32_t value) {
    // Low byte first: 258 becomes 02 01 00 00. The unsigned cast makes the shift plain bit
    // movement, so -1 gives four FF bytes.
    for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
}

StreamBuilder& StreamBuilder::f32(float value) { return i32(std::bit_cast<std::int32_t>(value)); }

StreamBuilder& StreamBuilder::raw(const std::vector<std::uint8_t>& more) {
    bytes.append(more.begin(), more.end());
    return *this;
}

StreamBuilder& StreamBuilder::raw(std::string_view more) {
    bytes.append(more);
    return *this;
}

// The length goes out seven bits at a time, low bits first, with the top bit set while more
// follow: 300 becomes AC 02. It counts bytes, not characters, and an empty text still writes one
// zero byte.
StreamBuilder& StreamBuilder::lps(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        const auto low = static_cast<std::uint8_t>(length & 0x7f);
        length >>= 7;
        u8(length != 0 ? static_cast<std::uint8_t>(low | 0x80) : low);
    } while (length != 0);
    bytes.append(text);
    return *this;
}

StreamBuilder& StreamBuilder::header(std::int32_t root, std::int32_t major, std::int32_t minor) {
    return u8(0).i32(root).i32(-1).i32(major).i32(minor);
}

StreamBuilder& StreamBuilder::library(std::int32_t id, std::string_view name) { return u8(12).i32(id).lps(name); }

StreamBuilder& StreamBuilder::end() { return u8(11); }

StreamBuilder& StreamBuilder::classRecord(std::int32_t id, std::string_view name,
                                          const std::vector<MemberLayout>& members, std::int32_t library) {
    // A negative library picks the record type that has no library id, so the same test must guard
    // the trailing id below.
    u8(library < 0 ? 4 : 5).i32(id).lps(name).i32(static_cast<std::int32_t>(members.size()));
    // The format groups all names, then all type codes, then all additional information, so the
    // three loops cannot be merged.
    for (const auto& member : members) lps(member.name);
    for (const auto& member : members) u8(member.binaryType);
    for (const auto& member : members) raw(member.info);
    if (library >= 0) i32(library);
    return *this;
}

// Output follows the layout's order, whatever the order of the map. A supplied emitter must write
// exactly one value of its member's type, or everything after it shifts.
StreamBuilder& StreamBuilder::values(const ClassLayout& cls, const std::map<std::string, Emit>& given) {
    for (const MemberLayout& member : cls.members) {
        if (const auto found = given.find(member.name); found != given.end()) {
            found->second(*this);
        } else if (member.binaryType != kPrimitiveCode) {
            null();
        } else if (member.info.at(0) == kBoolean) {
            // A boolean takes one byte on the wire; four would displace the next members by three.
            u8(0);
        } else {
            i32(0);  // int and float zero alike
        }
    }
    return *this;
}

// Reuses the member layout declared by the earlier record whose id is passed as metadata, so just
// the values follow.
StreamBuilder& StreamBuilder::classWithId(std::int32_t id, std::int32_t metadata) {
    return u8(1).i32(id).i32(metadata);
}

StreamBuilder& StreamBuilder::stringList(std::int32_t id) {
    return classRecord(id, listName(kStringType), listMembers("string[]"), -1);
}

StreamBuilder& StreamBuilder::stringObject(std::int32_t id, std::string_view text) { return u8(6).i32(id).lps(text); }
StreamBuilder& StreamBuilder::reference(std::int32_t id) { return u8(9).i32(id); }
StreamBuilder& StreamBuilder::null() { return u8(10); }
// One record stands for a run of null array elements; the one-byte count limits it to 255.
StreamBuilder& StreamBuilder::nulls256(std::uint8_t count) { return u8(13).u8(count); }
StreamBuilder& StreamBuilder::nulls(std::int32_t count) { return u8(14).i32(count); }

StreamBuilder& StreamBuilder::stringArray(std::int32_t id, std::int32_t length) { return u8(17).i32(id).i32(length); }

// Elements follow as bare four-byte floats, with no record code of their own.
StreamBuilder& StreamBuilder::floatArray(std::int32_t id, const std::vector<float>& values) {
    primitiveArray(id, static_cast<std::int32_t>(values.size()), kSingle);
    for (float v : values) f32(v);
    return *this;
}

StreamBuilder& StreamBuilder::primitiveArray(std::int32_t id, std::int32_t length, std::uint8_t primitive) {
    return u8(15).i32(id).i32(length).u8(primitive);
}

// Exactly one length is written, whatever the rank says.
StreamBuilder& StreamBuilder::binaryArray(std::int32_t id, std::uint8_t shape, std::int32_t rank, std::int32_t length,
                                          std::uint8_t elementType, std::vector<std::uint8_t> elementInfo) {
    u8(7).i32(id).u8(shape).i32(rank).i32(length).u8(elementType);
    return raw(std::move(elementInfo));
}

StreamBuilder& StreamBuilder::recordArray(std::int32_t id, std::int32_t length, const ClassLayout& element,
                                          std::int32_t library) {
    return binaryArray(id, 0, 1, length, kClassCode, classInfo(element.name, library));
}

}  // namespace engine::serial::testing
