/*
 * Turns a Crate value into stream bytes by handing StreamWriter pairs of a function and an untyped
 * pointer. writeCrate starts with the crate itself; the function for an object passes on pairs for
 * the objects it refers to, so a list leads to its items array and that to its records. The
 * pointers reach into the caller's crate, which must stay unchanged until the call returns.
 */
#include "crate_records.hpp"

#include <vector>

#include "crate_schema.hpp"
#include "engine/serial/stream_writer.hpp"

namespace engine::serial::testing {
namespace {

using schema::Slot;

// The cast is unchecked: a function must be paired with a pointer to exactly the type it names
// here, or the read is undefined.
template <class T>
const T& as(const void* what) {
    return *static_cast<const T*>(what);
}

// An absent optional becomes null, while a present but empty vector still becomes a reference to
// an object of length 0.
template <class T>
void refer(StreamWriter& out, const std::optional<std::vector<T>>& target, decltype(Deferred::write) write) {
    if (!target) return out.null();
    out.reference({write, &*target});
}

void writeStrings(StreamWriter& out, std::int32_t id, const void* values) {
    out.stringArray(id, as<std::vector<NullableString>>(values));
}

void writeFloats(StreamWriter& out, std::int32_t id, const void* values) {
    out.floatArray(id, as<std::vector<float>>(values));
}

void writeBools(StreamWriter& out, std::int32_t id, const void* values) {
    out.boolArray(id, as<std::vector<bool>>(values));
}

// The list and its items array share one vector, so `values` is passed on as it came: two tags
// give a list of size 2 and a string array of 2.
void writeTags(StreamWriter& out, std::int32_t id, const void* values) {
    out.list(id, {Slot::StringList}, as<std::vector<NullableString>>(values).size(), {&writeStrings, values});
}

void writePart(StreamWriter& out, std::int32_t id, const void* record) {
    const Part& part = as<Part>(record);
    // No call below names a member; order alone ties a value to its place, so it must follow
    // crateDescription.
    out.record(id, kPart);
    out.value(part.fitted);
    out.value(part.name);
    refer(out, part.notes, &writeStrings);
    out.value(part.size);
}

void writeLid(StreamWriter& out, std::int32_t id, const void* record) {
    const Lid& lid = as<Lid>(record);
    out.record(id, kLid);
    out.value(lid.colour);
    out.value(lid.hinged);
}

template <class R, std::uint8_t kRecord, void (*kWrite)(StreamWriter&, std::int32_t, const void*)>
void writeRecords(StreamWriter& out, std::int32_t id, const void* values) {
    const auto& records = as<std::vector<R>>(values);
    out.recordArray(id, kRecord, records.size());
    // Bound by reference so that the address is the element's own in the caller's vector; a copy
    // would be gone after its pass.
    for (const R& record : records) out.reference({kWrite, &record});
}

template <class R, std::uint8_t kRecord, void (*kWrite)(StreamWriter&, std::int32_t, const void*)>
void writeRecordList(StreamWriter& out, std::int32_t id, const void* values) {
    out.list(id, {Slot::RecordList, kRecord}, as<std::vector<R>>(values).size(),
             {&writeRecords<R, kRecord, kWrite>, values});
}

void writeCrateRecord(StreamWriter& out, std::int32_t id, const void* record) {
    const Crate& crate = as<Crate>(record);
    out.record(id, kCrate);
    out.value(crate.label);
    out.value(crate.count);
    out.value(crate.open);
    refer(out, crate.tags, &writeTags);
    refer(out, crate.weights, &writeFloats);
    refer(out, crate.seals, &writeBools);
    refer(out, crate.parts, &writeRecordList<Part, kPart, &writePart>);
    refer(out, crate.lids, &writeRecordList<Lid, kLid, &writeLid>);
}

}  // namespace

std::string writeCrate(const Crate& crate) { return StreamWriter(crateSchema()).write({&writeCrateRecord, &crate}); }

}  // namespace engine::serial::testing
