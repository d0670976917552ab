/*
 * Describes the crate records once and derives from that both the schema given to the codec and
 * the class layouts given to the stream builder, so the two stay in step. crateStream joins the
 * pieces into a whole stream: header, library 2, the crate as object 1, then whatever the caller
 * adds, and the end.
 */
#include "crate_schema.hpp"

#include <vector>

namespace engine::serial::testing {
namespace {

using schema::Slot;

ClassLayout layoutOf(const schema::SchemaDescription& description, std::uint8_t record) {
    const schema::RecordDescription& described = description.records[record];
    ClassLayout layout{described.wireName, description.libraryFullName, {}};
    for (const auto& member : described.members) {
        // The class name of the record that a member holds, "Part" for `parts`; memberLayout is
        // handed one for plain members too.
        const std::string& held = description.records[member.type.record].wireName;
        layout.members.push_back(memberLayout(member.name, member.type, held, description.libraryFullName));
    }
    return layout;
}

}  // namespace

// The records must stand in the order of kCrate, kPart and kLid, which index this vector. The
// members stand in the order in which writeCrateRecord, writePart and writeLid write their values.
schema::SchemaDescription crateDescription() {
    return {.libraryFullName = std::string(kCrateLibrary),
            .records = {{"Yard+Crate",
                         {{"label", {Slot::String}},
                          {"count", {Slot::Int32}},
                          {"open", {Slot::Boolean}},
                          {"tags", {Slot::StringList}},
                          {"weights", {Slot::FloatArray}},
                          {"seals", {Slot::BoolArray}},
                          {"parts", {Slot::RecordList, kPart}},
                          {"lids", {Slot::RecordList, kLid}}}},
                        {"Part",
                         {{"fitted", {Slot::Boolean}},
                          {"name", {Slot::String}},
                          {"notes", {Slot::StringArray}},
                          {"size", {Slot::Single}}}},
                        {"Yard+Lid", {{"colour", {Slot::String}}, {"hinged", {Slot::Boolean}}}}},
            .root = kCrate};
}

const schema::StreamSchema& crateSchema() {
    // Built on first use and kept until the program ends, so a Node may hold its address.
    static const schema::StreamSchema schema(crateDescription());
    return schema;
}

const ClassLayout& crateClass() {
    static const ClassLayout layout = layoutOf(crateDescription(), kCrate);
    return layout;
}

const ClassLayout& partClass() {
    static const ClassLayout layout = layoutOf(crateDescription(), kPart);
    return layout;
}

const ClassLayout& lidClass() {
    static const ClassLayout layout = layoutOf(crateDescription(), kLid);
    return layout;
}

StreamBuilder started() {
    StreamBuilder b;
    b.header().library(2, kCrateLibrary);
    return b;
}

std::string crateStream(const std::map<std::string, Emit>& memberValues, const Emit& afterRoot) {
    StreamBuilder b = started();
    b.record(1, crateClass(), memberValues);
    // Objects added here come after the root, so a member can refer forward to them: `label` as a
    // reference to 3, then object 3 from afterRoot.
    if (afterRoot) afterRoot(b);
    return b.end().bytes;
}

}  // namespace engine::serial::testing
