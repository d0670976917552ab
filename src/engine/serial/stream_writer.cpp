#include "engine/serial/stream_writer.hpp"

#include "engine/serial/format_error.hpp"

namespace engine::serial {

namespace rec = wire::record;

StreamWriter::StreamWriter(const schema::StreamSchema& schema)
    : schema_(schema), firstOfClass_(schema.classes().size()) {}

std::string StreamWriter::write(Deferred root) {
    const std::int32_t rootId = newId();
    library_ = newId();
    out_.u8(rec::kStreamHeader);
    out_.i32(rootId);
    out_.i32(-1);  // no header object
    out_.i32(1);   // format version 1.0
    out_.i32(0);
    out_.u8(rec::kBinaryLibrary);
    out_.i32(library_);
    out_.lengthPrefixed(schema_.libraryFullName());
    root.write(*this, rootId, root.what);
    while (!queue_.empty()) {
        const auto [id, next] = queue_.front();
        queue_.pop_front();
        next.write(*this, id, next.what);
    }
    out_.u8(rec::kMessageEnd);
    if (out_.size() > limits::kMaxStreamBytes) fail("the record's stream is over the size limit");
    return out_.take();
}

void StreamWriter::fail(const char* what) { throw FormatError(what); }

void StreamWriter::arrayHeader(std::uint8_t kind, std::int32_t id, std::size_t length) {
    if (length > limits::kMaxArrayLength) fail("a list or array is over the length limit");
    elements_ += length;
    if (elements_ > limits::kMaxStreamElements) {
        fail("the record holds more list and array entries than a stream may");
    }
    out_.u8(kind);
    out_.i32(id);
    if (kind == rec::kBinaryArray) {
        out_.u8(wire::shape::kSingle);
        out_.i32(1);  // rank
    }
    out_.i32(static_cast<std::int32_t>(length));
}

void StreamWriter::floatArray(std::int32_t id, const std::vector<float>& values) {
    arrayHeader(rec::kArraySinglePrimitive, id, values.size());
    out_.u8(wire::primitive::kSingle);
    for (float v : values) out_.f32(v);
}

void StreamWriter::boolArray(std::int32_t id, const std::vector<bool>& values) {
    arrayHeader(rec::kArraySinglePrimitive, id, values.size());
    out_.u8(wire::primitive::kBoolean);
    for (bool v : values) out_.u8(v ? 1 : 0);
}

void StreamWriter::stringArray(std::int32_t id, const std::vector<NullableString>& values) {
    arrayHeader(rec::kArraySingleString, id, values.size());
    std::size_t nulls = 0;
    for (const NullableString& text : values) {
        if (!text) {
            ++nulls;
            continue;
        }
        writeNulls(nulls);
        nulls = 0;
        writeString(*text);
    }
    writeNulls(nulls);
}

// A run of null elements: one null record for a single one, else a counted run.
void StreamWriter::writeNulls(std::size_t count) {
    if (count == 1) {
        out_.u8(rec::kObjectNull);
    } else if (count > 1 && count < 256) {
        out_.u8(rec::kObjectNullMultiple256);
        out_.u8(static_cast<std::uint8_t>(count));
    } else if (count >= 256) {
        out_.u8(rec::kObjectNullMultiple);
        out_.i32(static_cast<std::int32_t>(count));
    }
}

void StreamWriter::list(std::int32_t id, schema::SlotType self, std::size_t size, Deferred items) {
    classHeader(id, schema_.classIndex(self));
    // _items holds exactly the entries; _version is the count of changes a list filled by
    // appending would have. Readers ignore it.
    reference(items);
    out_.i32(static_cast<std::int32_t>(size));
    out_.i32(static_cast<std::int32_t>(size));
}

void StreamWriter::recordArray(std::int32_t id, std::uint8_t record, std::size_t length) {
    arrayHeader(rec::kBinaryArray, id, length);
    out_.u8(wire::type::kClass);
    out_.lengthPrefixed(schema_.recordName(record));
    out_.i32(library_);
}

void StreamWriter::classHeader(std::int32_t id, std::size_t classIndex) {
    std::int32_t& first = firstOfClass_[classIndex];
    if (first != 0) {
        out_.u8(rec::kClassWithId);
        out_.i32(id);
        out_.i32(first);
        return;
    }
    first = id;
    const schema::ClassSchema& cls = schema_.classes()[classIndex];
    out_.u8(cls.systemClass ? rec::kSystemClassWithMembersAndTypes : rec::kClassWithMembersAndTypes);
    out_.i32(id);
    out_.lengthPrefixed(cls.wireName);
    out_.i32(static_cast<std::int32_t>(cls.members.size()));
    for (const auto& member : cls.members) out_.lengthPrefixed(member.name);
    for (const auto& member : cls.members) out_.u8(member.wire.binaryType);
    for (const auto& member : cls.members) typeInfo(member.wire);
    if (!cls.systemClass) out_.i32(library_);
}

void StreamWriter::typeInfo(const schema::WireType& type) {
    namespace bt = wire::type;
    switch (type.binaryType) {
        case bt::kPrimitive:
        case bt::kPrimitiveArray: out_.u8(type.primitive); break;
        case bt::kSystemClass: out_.lengthPrefixed(type.className); break;
        case bt::kClass:
            out_.lengthPrefixed(type.className);
            out_.i32(library_);
            break;
        default: break;
    }
}

}  // namespace engine::serial
