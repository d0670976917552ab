/*
 * Derives the stream schema from the same visitMembers that the reader and writer use, so names,
 * types and order cannot drift apart between them. describe runs a SchemaCollector over a default
 * record, and the overload chosen for each member gives its slot type. levelSchema joins the five
 * descriptions with the library name.
 */
#include "save/records/record_schema.hpp"

#include <array>
#include <string>
#include <vector>

namespace save {
namespace {

using engine::serial::schema::MemberDescription;
using engine::serial::schema::RecordDescription;
using engine::serial::schema::Slot;
using engine::serial::schema::SlotType;
using engine::serial::schema::StreamSchema;

// Indexed by RecordKind, so the order here has to follow the enum.
constexpr std::array<std::string_view, 5> kRecordNames = {"SaveLoad+LevelSaveable", "SaveableLevelObject",
                                                          "SaveableCellData", "NTF_save", "ME_RoomData"};
constexpr std::string_view kLibraryFullName = "Facility, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Collects a record's members from its visitMembers.
struct SchemaCollector {
    std::vector<MemberDescription>& members;

    void add(std::string_view name, SlotType type) { members.push_back({std::string(name), type}); }
    void operator()(std::string_view name, const std::int32_t&) { add(name, {Slot::Int32}); }
    void operator()(std::string_view name, const float&) { add(name, {Slot::Single}); }
    void operator()(std::string_view name, const bool&) { add(name, {Slot::Boolean}); }
    void operator()(std::string_view name, const NullableString&) { add(name, {Slot::String}); }
    void operator()(std::string_view name, const NullableArray<float>&) { add(name, {Slot::FloatArray}); }
    void operator()(std::string_view name, const NullableArray<bool>&) { add(name, {Slot::BoolArray}); }
    void operator()(std::string_view name, const NullableArray<NullableString>&) { add(name, {Slot::StringArray}); }
    // Strings need this overload of their own: recordKindOf falls back to Level for any type
    // without a specialization, so the template below would describe a string list as a list of
    // level records.
    void list(std::string_view name, const NullableList<NullableString>&) { add(name, {Slot::StringList}); }
    template <class R>
    void list(std::string_view name, const NullableList<R>&) {
        // The slot carries the element's place in the schema, so a list of NTF_save points at
        // record 3.
        add(name, {Slot::RecordList, recordIndexOf<R>});
    }
};

template <class R>
RecordDescription describe() {
    RecordDescription record{.wireName = std::string(recordWireName(recordKindOf<R>)), .members = {}};
    SchemaCollector collector{record.members};
    // Only the member types matter, not the values.
    const R prototype{};
    visitMembers(collector, prototype);
    return record;
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Record indexes are positions in this list, so its order must match the enum.
const StreamSchema& levelSchema() {
    // In RecordKind order.
    static const StreamSchema schema({.libraryFullName = std::string(kLibraryFullName),
                                      .records = {describe<LevelSaveable>(), describe<SaveableLevelObject>(),
                                                  describe<SaveableCellData>(), describe<NTF_save>(),
                                                  describe<ME_RoomData>()},
                                      .root = recordIndexOf<LevelSaveable>});
    return schema;
}

std::string_view recordWireName(RecordKind kind) { return kRecordNames[static_cast<std::size_t>(kind)]; }

}  // namespace save
