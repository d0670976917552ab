/*
 * Turns a description of records into the table of classes a stream may contain, with the exact
 * names and type codes the stream uses for them. The constructor checks the description first,
 * then lays out the table as the records, the list of strings and one list for each record kind
 * that some member lists. The lookups depend on that layout: a record's number is also its class
 * index, and the string list's index marks where the records end. List names are built and taken
 * apart with the same prefix and suffix, so both directions agree.
 */
#include "engine/serial/stream_schema.hpp"

#include <stdexcept>
#include <utility>

#include "engine/serial/concat.hpp"
#include "engine/serial/wire_format.hpp"

namespace engine::serial::schema {
namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kListSuffix = "]]";
constexpr std::string_view kStringClass = "System.String";
constexpr std::string_view kCorlibName = "mscorlib";
constexpr std::string_view kStringFullName =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Removes ASCII spaces only; a tab or other white space stays and makes a later name comparison
// fail.
std::string_view trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Tells whether SlotType::record means anything for this slot; for other slots it must not be used
// as an index.
bool holdsRecord(Slot slot) { return slot == Slot::RecordList || slot == Slot::RecordArray || slot == Slot::Record; }

// Whether `record` can hold, through its members, lists and arrays, a record of the kind `target`.
bool reaches(const std::vector<RecordDescription>& records, std::size_t record, std::size_t target,
             std::vector<bool>& visited) {
    // Stops the walk on records already seen, including loops that do not pass through the target.
    // The target itself is compared below before this test is reached: if A holds B and B holds A,
    // the walk from A finds A among B's members and returns true.
    if (visited[record]) return false;
    visited[record] = true;
    for (const MemberDescription& member : records[record].members) {
        if (!holdsRecord(member.type.slot)) continue;
        if (member.type.record == target || reaches(records, member.type.record, target, visited)) return true;
    }
    return false;
}

// The parser follows inline objects by recursion and the graph's readers follow references, so a
// record must not hold its own kind, however far down: either could then go on without end.
void checkDescription(const SchemaDescription& description) {
    const auto& records = description.records;
    // Record numbers are stored in one byte. An empty list is refused as well, since no root is
    // below 0.
    if (records.size() > 255 || description.root >= records.size()) {
        throw std::invalid_argument("a stream schema needs its root among at most 255 records");
    }
    for (const RecordDescription& record : records) {
        if (record.members.size() > 255) {
            throw std::invalid_argument(concat("'", record.wireName, "' has over 255 members"));
        }
        for (const MemberDescription& member : record.members) {
            if (holdsRecord(member.type.slot) && member.type.record >= records.size()) {
                throw std::invalid_argument(
                    concat("member '", member.name, "' of '", record.wireName, "' holds a record not described"));
            }
        }
    }
    // Must follow the loop above: reaches indexes `records` with the members' record numbers
    // unchecked. Each start needs a fresh `visited`, because the marks of one walk say nothing
    // about another target.
    for (std::size_t r = 0; r < records.size(); ++r) {
        std::vector<bool> visited(records.size());
        if (reaches(records, r, r, visited)) {
            throw std::invalid_argument(concat("'", records[r].wireName, "' holds a record of its own kind"));
        }
    }
}

// The element of a list: a record's name and the library's full name, or none for strings.
std::string listWireName(const std::string* recordName, std::string_view libraryFullName) {
    if (!recordName) return concat(kListPrefix, kStringFullName, kListSuffix);
    return concat(kListPrefix, *recordName, ", ", libraryFullName, kListSuffix);
}

WireType primitiveWire(std::uint8_t binaryType, std::uint8_t code) {
    return {.binaryType = binaryType, .primitive = code};
}

// The declaration the parser compares with what a stream says about a member. Fields not named in
// a case keep their defaults, and a field set here but not by the parser would make them differ.
// The record number must already be checked.
WireType wireType(SlotType type, const std::vector<RecordDescription>& records, std::string_view libraryFullName) {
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
        case Slot::StringList:
            return {.binaryType = bt::kSystemClass, .className = listWireName(nullptr, libraryFullName)};
        case Slot::RecordList:
            return {.binaryType = bt::kSystemClass,
                    .className = listWireName(&records[type.record].wireName, libraryFullName)};
        case Slot::RecordArray:
            return {.binaryType = bt::kClass,
                    .className = concat(records[type.record].wireName, "[]"),
                    .inGameLibrary = true};
        case Slot::Record:
            return {.binaryType = bt::kClass, .className = records[type.record].wireName, .inGameLibrary = true};
    }
    return {};
}

// The fields of .NET's List<T> that its serializer stores, in its order.
std::vector<MemberSchema> listMembers(SlotType items, const std::vector<RecordDescription>& records,
                                      std::string_view libraryFullName) {
    // "_items" is the list's backing array and may be longer than "_size": a .NET list of 5
    // elements can hold an array of 8.
    std::vector<MemberSchema> members;
    const SlotType count{Slot::Int32};
    for (auto [name, type] :
         {std::pair<std::string_view, SlotType>{"_items", items}, {"_size", count}, {"_version", count}}) {
        members.push_back({std::string(name), type, wireType(type, records, libraryFullName)});
    }
    return members;
}

}  // namespace

std::optional<std::size_t> ClassSchema::memberIndex(std::string_view name) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == name) return i;
    }
    return std::nullopt;
}

StreamSchema::StreamSchema(SchemaDescription description)
    : listClass_(description.records.size()),
      root_(description.root),
      libraryFullName_(std::move(description.libraryFullName)),
      libraryName_(simpleLibraryName(libraryFullName_)) {
    // Has to run before the loops below, which index by record number without a check.
    // libraryFullName was moved out of `description` above, so the code from here on reads the
    // member instead.
    checkDescription(description);
    const auto& records = description.records;
    std::vector<bool> listed(records.size());
    for (std::size_t r = 0; r < records.size(); ++r) {
        // Record r becomes class r; classIndex and findRecordClass count on it.
        ClassSchema record{.wireName = records[r].wireName, .self = {Slot::Record, static_cast<std::uint8_t>(r)}};
        for (const MemberDescription& member : records[r].members) {
            record.members.push_back({member.name, member.type, wireType(member.type, records, libraryFullName_)});
            if (member.type.slot == Slot::RecordList) listed[member.type.record] = true;
        }
        classes_.push_back(std::move(record));
    }
    // Equals the number of records, so it is also the end of the range that findRecordClass
    // searches.
    stringListClass_ = classes_.size();
    classes_.push_back({.wireName = listWireName(nullptr, libraryFullName_),
                        .systemClass = true,
                        .self = {Slot::StringList},
                        .members = listMembers({Slot::StringArray}, records, libraryFullName_)});
    for (std::size_t r = 0; r < records.size(); ++r) {
        if (!listed[r]) continue;
        const auto record = static_cast<std::uint8_t>(r);
        // With three records of which just record 1 is listed, classes 0 to 2 are the records, 3
        // is the list of strings and 4 the list of record 1. listClass_ then holds none, 4, none.
        listClass_[r] = classes_.size();
        classes_.push_back({.wireName = listWireName(&records[r].wireName, libraryFullName_),
                            .systemClass = true,
                            .self = {Slot::RecordList, record},
                            .members = listMembers({Slot::RecordArray, record}, records, libraryFullName_)});
    }
}

// Returns classes_.size() for a type without a class, such as an array or an unlisted record's
// list, so compare before using the result as an index.
std::size_t StreamSchema::classIndex(SlotType self) const {
    switch (self.slot) {
        case Slot::Record: return self.record;
        case Slot::StringList: return stringListClass_;
        case Slot::RecordList: return listClass_[self.record].value_or(classes_.size());
        default: return classes_.size();
    }
}

std::optional<std::size_t> StreamSchema::findRecordClass(std::string_view wireName) const {
    for (std::size_t i = 0; i < stringListClass_; ++i) {
        if (classes_[i].wireName == wireName) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> StreamSchema::findListClass(std::string_view wireName) const {
    // The prefix ends in "[[" and the suffix is "]]", so they cannot overlap and both can be cut
    // off.
    if (!wireName.starts_with(kListPrefix) || !wireName.ends_with(kListSuffix)) return std::nullopt;
    wireName.remove_prefix(kListPrefix.size());
    wireName.remove_suffix(kListSuffix.size());
    const std::size_t comma = wireName.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view element = trim(wireName.substr(0, comma));
    const std::string_view library = simpleLibraryName(wireName.substr(comma + 1));
    if (element == kStringClass) {
        return library == kCorlibName ? std::optional(stringListClass_) : std::nullopt;
    }
    const std::optional<std::size_t> record = findRecordClass(element);
    if (!record || library != libraryName_) return std::nullopt;
    // Empty for a record that no member holds in a list.
    return listClass_[*record];
}

std::string StreamSchema::describe(SlotType type) const {
    // A lambda, so that the record name is looked up only in the cases where the record number
    // counts.
    const auto record = [&] { return recordName(type.record); };
    switch (type.slot) {
        case Slot::Int32: return "int";
        case Slot::Single: return "float";
        case Slot::Boolean: return "bool";
        case Slot::String: return "string";
        case Slot::FloatArray: return "float[]";
        case Slot::BoolArray: return "bool[]";
        case Slot::StringArray: return "string[]";
        case Slot::StringList: return "List<string>";
        case Slot::RecordList: return concat("List<", record(), ">");
        case Slot::RecordArray: return concat(record(), "[]");
        case Slot::Record: return std::string(record());
    }
    return "?";
}

// Without a comma, find returns npos and substr keeps the whole name. The trim also removes the
// space after the comma that findListClass leaves in front.
std::string_view simpleLibraryName(std::string_view fullName) { return trim(fullName.substr(0, fullName.find(','))); }

}  // namespace engine::serial::schema
