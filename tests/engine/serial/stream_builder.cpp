/*
 * Builds byte streams in the .NET binary serialization layout for tests, one record per call.
 * Calls append to the shared bytes string and return the builder, so the order of a call chain is
 * the order of the stream; callers choose the ids, references and counts themselves. Class
 * metadata and member values are written separately, but both come from visitMembers run over a
 * default record, which keeps them in the same member order. levelStream joins the pieces into a
 * whole stream: header, library, root record, further objects, end.
 */
#include "stream_builder.hpp"

#include <bit>

#include "engine/serial/concat.hpp"
namespace engine::serial::testing {
namespace {

// These codes describe a member or element type and are separate from the record type bytes the
// builder methods write: 1 here means a string, while u8(1) in classWithId opens a record.
constexpr std::uint8_t kPrimitiveCode = 0, kStringCode = 1, kSystemClassCode = 3, kClassCode = 4, kStringArrayCode = 6,
                       kPrimitiveArrayCode = 7;
// Used as the info byte after a primitive or primitive array code: a float member is type 0 with
// info 11, a float array type 7 with info 11.
constexpr std::uint8_t kBoolean = 1, kInt32 = 8, kSingle = 11;

// Gives length-prefixed text as a byte vector, the form MemberSpec info takes: "ab" becomes 2,
// 'a', 'b'.
std::vector<std::uint8_t> prefixed(std::string_view text) {
    StreamBuilder b;
    b.lps(text);
    return {b.bytes.begin(), b.bytes.end()};
}

// Wire types of the C++ member types, and the default value bytes of each.
struct SpecCollector {
    std::vector<MemberSpec> members;

    // The info bytes stay empty for types that are complete without them, such as strings and
    // string arrays.
    void add(std::string_view name, std::uint8_t type, std::vector<std::uint8_t> info = {}) {
        members.push_back({std::string(name), type, std::move(info)});
    }
    // The member's type alone picks the overload, and its value is ignored.
    void operator()(std::string_view name, const std::int32_t&) { add(name, kPrimitiveCode, {kInt32}); }
    void operator()(std::string_view name, const float&) { add(name, kPrimitiveCode, {kSingle}); }
    void operator()(std::string_view name, const bool&) { add(name, kPrimitiveCode, {kBoolean}); }
    void operator()(std::string_view name, const NullableString&) { add(name, kStringCode); }
    void operator()(std::string_view name, const NullableArray<float>&) { add(name, kPrimitiveArrayCode, {kSingle}); }
    void operator()(std::string_view name, const NullableArray<bool>&) { add(name, kPrimitiveArrayCode, {kBoolean}); }
    void operator()(std::string_view name, const NullableArray<NullableString>&) { add(name, kStringArrayCode); }
    template <class T>
    void list(std::string_view name, const NullableList<T>&) {
        // Strings are no game record and have no wireName here, so their list is named from
        // kStringType. Both branches use the system class code, whose info is a name without a
        // library id.
        if constexpr (std::is_same_v<T, NullableString>) {
            add(name, kSystemClassCode, prefixed(listName(kStringType)));
        } else {
            add(name, kSystemClassCode, prefixed(listNameOf<T>()));
        }
    }
};

struct DefaultValues {
    StreamBuilder& b;
    const std::map<std::string, Emit>& given;

    // Lets a caller's function write a member in place of its default. The function writes
    // straight to the builder, so it may emit a reference, a null or a whole inline object. A key
    // that matches no member is never looked up.
    bool emitGiven(std::string_view name) {
        const auto found = given.find(std::string(name));
        if (found == given.end()) return false;
        found->second(b);
        return true;
    }
    // The default is written only if no value was given, since || stops at true; the comma
    // expression merely turns the builder call into a bool.
    void operator()(std::string_view name, const std::int32_t&) { emitGiven(name) || (b.i32(0), true); }
    void operator()(std::string_view name, const float&) { emitGiven(name) || (b.f32(0), true); }
    void operator()(std::string_view name, const bool&) { emitGiven(name) || (b.u8(0), true); }
    // Takes the member types without an overload above, such as strings and arrays. Their default
    // is a null record, one byte whatever the type.
    template <class T>
    void operator()(std::string_view name, const T&) {
        emitGiven(name) || (b.null(), true);
    }
    template <class T>
    void list(std::string_view name, const T&) {
        emitGiven(name) || (b.null(), true);
    }
};

}  // namespace

template <>
std::string wireName<LevelSaveable>() {
    // The plus sign is how .NET names a type nested in another.
    return "SaveLoad+LevelSaveable";
}
template <>
std::string wireName<SaveableLevelObject>() {
    return "SaveableLevelObject";
}
template <>
std::string wireName<SaveableCellData>() {
    return "SaveableCellData";
}
template <>
std::string wireName<NTF_save>() {
    return "NTF_save";
}
template <>
std::string wireName<ME_RoomData>() {
    return "ME_RoomData";
}

template <class R>
std::vector<MemberSpec> membersOf() {
    SpecCollector collector;
    const R prototype{};
    visitMembers(collector, prototype);
    return collector.members;
}
// The template body is visible only in this source file, so each record type used elsewhere needs
// its instantiation here or linking fails.
template std::vector<MemberSpec> membersOf<LevelSaveable>();
template std::vector<MemberSpec> membersOf<SaveableLevelObject>();
template std::vector<MemberSpec> membersOf<SaveableCellData>();
template std::vector<MemberSpec> membersOf<NTF_save>();
template std::vector<MemberSpec> membersOf<ME_RoomData>();

std::vector<std::uint8_t> classInfo(std::string_view name, std::int32_t library) {
    StreamBuilder b;
    b.lps(name).i32(library);
    return {b.bytes.begin(), b.bytes.end()};
}

// The metadata of a .NET List: a backing array, the count in use and a version number. A string
// array has a type code of its own; other element arrays are named as a class with its library.
std::vector<MemberSpec> listMembers(std::string_view elementArray, std::int32_t library) {
    MemberSpec items{"_items", kStringArrayCode, {}};
    if (elementArray != "string[]") items = {"_items", kClassCode, classInfo(elementArray, library)};
    return {items, {"_size", kPrimitiveCode, {kInt32}}, {"_version", kPrimitiveCode, {kInt32}}};
}

std::string listName(std::string_view elementAssemblyQualifiedName) {
    return concat("System.Collections.Generic.List`1[[", elementAssemblyQualifiedName, "]]");
}

template <class R>
std::string listNameOf() {
    return listName(wireName<R>() + ", " + std::string(kGameLibrary));
}
template std::string listNameOf<SaveableLevelObject>();
template std::string listNameOf<SaveableCellData>();
template std::string listNameOf<NTF_save>();
template std::string listNameOf<ME_RoomData>();

StreamBuilder& StreamBuilder::u8(std::uint8_t value) {
    bytes.push_back(static_cast<char>(value));
    return *this;
}

StreamBuilder& StreamBuilder::i32(std::int32_t value) {
    // Writes the lowest byte first whatever the host's byte order: 300 gives 2c 01 00 00, and -1
    // gives four ff bytes.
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

// The length goes out seven bits at a time, lowest first, with the high bit set while more follow:
// 300 becomes ac 02. The loop body runs at least once, so empty text still writes its single 0
// byte.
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
                                          const std::vector<MemberSpec>& members, std::int32_t library) {
    // A negative library selects the system class record, which carries no library id; otherwise
    // the id closes the metadata.
    u8(library < 0 ? 4 : 5).i32(id).lps(name).i32(static_cast<std::int32_t>(members.size()));
    // Names, types and infos form three separate runs, not one group per member. For an int32 "a"
    // and a string "b" that is a, b, then 0 1, then 8. The values are not written here and must
    // follow in the same order.
    for (const auto& member : members) lps(member.name);
    for (const auto& member : members) u8(member.binaryType);
    for (const auto& member : members) raw(member.info);
    if (library >= 0) i32(library);
    return *this;
}

template <class R>
StreamBuilder& StreamBuilder::values(const std::map<std::string, Emit>& given) {
    DefaultValues defaults{*this, given};
    const R prototype{};
    // Values follow the visiting order, not the key order of the map.
    visitMembers(defaults, prototype);
    return *this;
}
template StreamBuilder& StreamBuilder::values<LevelSaveable>(const std::map<std::string, Emit>&);
template StreamBuilder& StreamBuilder::values<SaveableLevelObject>(const std::map<std::string, Emit>&);
template StreamBuilder& StreamBuilder::values<SaveableCellData>(const std::map<std::string, Emit>&);
template StreamBuilder& StreamBuilder::values<NTF_save>(const std::map<std::string, Emit>&);
template StreamBuilder& StreamBuilder::values<ME_RoomData>(const std::map<std::string, Emit>&);

// Reuses the names and types of the class record whose id is metadata, so only the values follow.
StreamBuilder& StreamBuilder::classWithId(std::int32_t id, std::int32_t metadata) {
    return u8(1).i32(id).i32(metadata);
}

// Writes metadata only; the caller must follow it with the items array or a reference to it, the
// size and the version.
StreamBuilder& StreamBuilder::stringList(std::int32_t id) {
    return classRecord(id, listName(kStringType), listMembers("string[]"), -1);
}

StreamBuilder& StreamBuilder::stringObject(std::int32_t id, std::string_view text) { return u8(6).i32(id).lps(text); }
StreamBuilder& StreamBuilder::reference(std::int32_t id) { return u8(9).i32(id); }
StreamBuilder& StreamBuilder::null() { return u8(10); }
// The count is one byte, so a run of 256 or more needs nulls with its four-byte count.
StreamBuilder& StreamBuilder::nulls256(std::uint8_t count) { return u8(13).u8(count); }
StreamBuilder& StreamBuilder::nulls(std::int32_t count) { return u8(14).i32(count); }

StreamBuilder& StreamBuilder::stringArray(std::int32_t id, std::int32_t length) { return u8(17).i32(id).i32(length); }

StreamBuilder& StreamBuilder::floatArray(std::int32_t id, const std::vector<float>& values) {
    primitiveArray(id, static_cast<std::int32_t>(values.size()), kSingle);
    for (float v : values) f32(v);
    return *this;
}

StreamBuilder& StreamBuilder::primitiveArray(std::int32_t id, std::int32_t length, std::uint8_t primitive) {
    return u8(15).i32(id).i32(length).u8(primitive);
}

// Writes one length, which is the layout of rank 1. Element type and info use the same codes as
// class members.
StreamBuilder& StreamBuilder::binaryArray(std::int32_t id, std::uint8_t shape, std::int32_t rank, std::int32_t length,
                                          std::uint8_t elementType, std::vector<std::uint8_t> elementInfo) {
    u8(7).i32(id).u8(shape).i32(rank).i32(length).u8(elementType);
    return raw(std::move(elementInfo));
}

template <class R>
StreamBuilder& StreamBuilder::recordArray(std::int32_t id, std::int32_t length, std::int32_t library) {
    return binaryArray(id, 0, 1, length, kClassCode, classInfo(wireName<R>(), library));
}
template StreamBuilder& StreamBuilder::recordArray<SaveableLevelObject>(std::int32_t, std::int32_t, std::int32_t);
template StreamBuilder& StreamBuilder::recordArray<SaveableCellData>(std::int32_t, std::int32_t, std::int32_t);
template StreamBuilder& StreamBuilder::recordArray<NTF_save>(std::int32_t, std::int32_t, std::int32_t);
template StreamBuilder& StreamBuilder::recordArray<ME_RoomData>(std::int32_t, std::int32_t, std::int32_t);

std::string levelStream(const std::map<std::string, Emit>& memberValues, const Emit& afterRoot) {
    StreamBuilder b;
    b.header().library().record<LevelSaveable>(1, memberValues);
    // An empty function means that no objects follow the root.
    if (afterRoot) afterRoot(b);
    return b.end().bytes;
}

}  // namespace engine::serial::testing
