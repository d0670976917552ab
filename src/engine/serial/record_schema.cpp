/*
 * Builds the table of classes a stream may hold and turns wire names and slot types into positions
 * in it. Record classes get their members by running visitMembers over an empty record, so the
 * table follows the records' own definition. The table holds the five records, then the string
 * list, then a list for each record but the root. classIndex and findListClass calculate positions
 * from that layout instead of searching, so buildClasses, kRecordNames and the index constants
 * must change together.
 */
#include "engine/serial/record_schema.hpp"

#include <array>

#include "engine/serial/concat.hpp"
#include "engine/serial/wire_format.hpp"

namespace engine::serial::schema {
namespace {

// Indexed by the numeric value of RecordKind; a name's position is also its class's index in
// classes().
constexpr std::array<std::string_view, kRecordKinds> kRecordNames = {"SaveLoad+LevelSaveable", "SaveableLevelObject",
                                                                     "SaveableCellData", "NTF_save", "ME_RoomData"};

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kListSuffix = "]]";
constexpr std::string_view kStringClass = "System.String";
constexpr std::string_view kCorlibName = "mscorlib";
constexpr std::string_view kStringFullName =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// With five record kinds the string list sits at 5 and the first record list at 6.
constexpr std::size_t kStringListClass = kRecordKinds;
constexpr std::size_t kFirstRecordListClass = kRecordKinds + 1;

// Strips spaces only. The result views the caller's characters and must not outlive them.
std::string_view trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// No element means a list of strings. The element's library is spelled out inside the brackets, so
// a list of cells reads as the prefix, "SaveableCellData, ", the library's full name and the
// suffix. findListClass takes such a name apart again.
std::string listWireName(std::optional<RecordKind> element) {
    std::string name(kListPrefix);
    if (element) {
        name += recordWireName(*element);
        name += ", ";
        name += kLibraryFullName;
    } else {
        name += kStringFullName;
    }
    name += kListSuffix;
    return name;
}

WireType primitiveWire(std::uint8_t binaryType, std::uint8_t code) {
    return {.binaryType = binaryType, .primitive = code};
}

// Pairs a slot with its type code and whatever that code needs beside it: a primitive's code or a
// class name. Lists are system classes even when their elements are game records, so only records
// and record arrays set inGameLibrary.
WireType wireType(SlotType type) {
    namespace bt = wire::type;
    namespace prim = wire::primitive;
    switch (type.slot) {
        case Slot::Int32: return primitiveWire(bt::kPrimitive, prim::kInt32);
        case Slot::Single: return primitiveWire(bt::kPrimitive, prim::kSingle);
        case Slot::Boolean: return primitiveWire(bt::kPrimitive, prim::kBoolean);
        case Slot::String: return {.binaryType = bt::kString};
        case Slot::FloatArray: return primitiveWire(bt::kPrimitiveArray, prim::kSingle);
        case Slot::BoolArray: return primitiveWire(bt::kPrimitiveArray, prim::kBoolean);
        case Slot::StringArray: return {.binaryType = bt::kStringArray};
        case Slot::StringList: return {.binaryType = bt::kSystemClass, .className = listWireName(std::nullopt)};
        case Slot::RecordList: return {.binaryType = bt::kSystemClass, .className = listWireName(type.record)};
        case Slot::RecordArray:
            return {.binaryType = bt::kClass,
                    .className = concat(recordWireName(type.record), "[]"),
                    .inGameLibrary = true};
        case Slot::Record:
            return {
                .binaryType = bt::kClass, .className = std::string(recordWireName(type.record)), .inGameLibrary = true};
    }
    return {};
}

// Collects a record's members from its visitMembers.
struct SchemaCollector {
    std::vector<MemberSchema>& members;

    void add(std::string_view name, SlotType type) { members.push_back({name, type, wireType(type)}); }
    // The type of the second argument alone picks the slot. Its value is not read, which is why
    // recordClass can pass an empty prototype.
    void operator()(std::string_view name, const std::int32_t&) { add(name, {Slot::Int32}); }
    void operator()(std::string_view name, const float&) { add(name, {Slot::Single}); }
    void operator()(std::string_view name, const bool&) { add(name, {Slot::Boolean}); }
    void operator()(std::string_view name, const NullableString&) { add(name, {Slot::String}); }
    void operator()(std::string_view name, const NullableArray<float>&) { add(name, {Slot::FloatArray}); }
    void operator()(std::string_view name, const NullableArray<bool>&) { add(name, {Slot::BoolArray}); }
    void operator()(std::string_view name, const NullableArray<NullableString>&) { add(name, {Slot::StringArray}); }
    void list(std::string_view name, const NullableList<NullableString>&) { add(name, {Slot::StringList}); }
    template <class R>
    void list(std::string_view name, const NullableList<R>&) {
        add(name, {Slot::RecordList, recordKindOf<R>});
    }
};

template <class R>
ClassSchema recordClass() {
    ClassSchema schema{.wireName = std::string(recordWireName(recordKindOf<R>)),
                       .self = {Slot::Record, recordKindOf<R>}};
    // The collector appends straight into schema.members by reference, in the order visitMembers
    // names the members.
    SchemaCollector collector{schema.members};
    const R prototype{};
    visitMembers(collector, prototype);
    return schema;
}

// Describes a list as a class of three members. _items has the type of the matching array, not of
// the list, because the entries are a separate object in the stream.
ClassSchema listClass(std::optional<RecordKind> element) {
    const SlotType items = element ? SlotType{Slot::RecordArray, *element} : SlotType{Slot::StringArray};
    ClassSchema schema{.wireName = listWireName(element),
                       .systemClass = true,
                       .self = element ? SlotType{Slot::RecordList, *element} : SlotType{Slot::StringList}};
    // The fields of .NET's List<T> that its serializer stores, in its order.
    for (const auto& [name, type] : {std::pair<std::string_view, SlotType>{"_items", items},
                                     {"_size", {Slot::Int32}},
                                     {"_version", {Slot::Int32}}}) {
        schema.members.push_back({name, type, wireType(type)});
    }
    return schema;
}

std::vector<ClassSchema> buildClasses() {
    std::vector<ClassSchema> all;
    all.push_back(recordClass<LevelSaveable>());
    all.push_back(recordClass<SaveableLevelObject>());
    all.push_back(recordClass<SaveableCellData>());
    all.push_back(recordClass<NTF_save>());
    all.push_back(recordClass<ME_RoomData>());
    all.push_back(listClass(std::nullopt));
    // These land at 6 to 9, in the order of kRecordNames. The root kind is left out, as no list of
    // it exists.
    for (RecordKind element : {RecordKind::LevelObject, RecordKind::Cell, RecordKind::Soldier, RecordKind::RoomData}) {
        all.push_back(listClass(element));
    }
    return all;
}

}  // namespace

std::optional<std::size_t> ClassSchema::memberIndex(std::string_view name) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == name) return i;
    }
    return std::nullopt;
}

const std::vector<ClassSchema>& classes() {
    // Built on the first call and kept to the program's end, so references to the table stay
    // valid. The language makes this initialisation happen once even across threads.
    static const std::vector<ClassSchema> all = buildClasses();
    return all;
}

// Slots that are not classes, such as primitives, strings and arrays, give classes().size(), one
// past the last valid index; check for it before indexing.
std::size_t classIndex(SlotType self) {
    const auto record = static_cast<std::size_t>(self.record);
    switch (self.slot) {
        case Slot::Record: return record;
        case Slot::StringList: return kStringListClass;
        // The minus one accounts for the root kind, which has no list: kind 2 gives 6 + 2 - 1 = 7.
        // Asking for a list of the root would give 5, the string list, so callers must not.
        case Slot::RecordList: return kFirstRecordListClass + record - 1;
        default: return classes().size();
    }
}

std::optional<std::size_t> findRecordClass(std::string_view wireName) {
    for (std::size_t i = 0; i < kRecordNames.size(); ++i) {
        if (kRecordNames[i] == wireName) return i;
    }
    return std::nullopt;
}

// Reverses listWireName, but compares only the library's simple name, so version and key details
// after it do not matter. Spaces around the element and the library are ignored, and a name
// without a comma is refused.
std::optional<std::size_t> findListClass(std::string_view wireName) {
    if (!wireName.starts_with(kListPrefix) || !wireName.ends_with(kListSuffix)) return std::nullopt;
    wireName.remove_prefix(kListPrefix.size());
    wireName.remove_suffix(kListSuffix.size());
    const std::size_t comma = wireName.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view element = trim(wireName.substr(0, comma));
    const std::string_view library = simpleLibraryName(wireName.substr(comma + 1));
    // Strings must come from the core library and records from the game's; the right element with
    // the wrong library is no match.
    if (element == kStringClass) {
        return library == kCorlibName ? std::optional(kStringListClass) : std::nullopt;
    }
    const std::optional<std::size_t> record = findRecordClass(element);
    // The root has to be refused here, or the sum below would give 6 + 0 - 1 = 5 and pass it off
    // as the string list.
    if (!record || *record == static_cast<std::size_t>(RecordKind::Level) || library != kLibraryName) {
        return std::nullopt;
    }
    return kFirstRecordListClass + *record - 1;
}

std::string_view recordWireName(RecordKind kind) { return kRecordNames[static_cast<std::size_t>(kind)]; }

// Short names for messages, not the wire names. The record's name is looked up before the switch,
// so type.record must be in range even for slots that do not use it.
std::string describe(SlotType type) {
    const std::string record(recordWireName(type.record));
    switch (type.slot) {
        case Slot::Int32: return "int";
        case Slot::Single: return "float";
        case Slot::Boolean: return "bool";
        case Slot::String: return "string";
        case Slot::FloatArray: return "float[]";
        case Slot::BoolArray: return "bool[]";
        case Slot::StringArray: return "string[]";
        case Slot::StringList: return "List<string>";
        case Slot::RecordList: return concat("List<", record, ">");
        case Slot::RecordArray: return concat(record, "[]");
        case Slot::Record: return record;
    }
    return "?";
}

std::string_view simpleLibraryName(std::string_view fullName) { return trim(fullName.substr(0, fullName.find(','))); }

}  // namespace engine::serial::schema
