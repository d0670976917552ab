#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/serial/byte_writer.hpp"
#include "engine/serial/nullable.hpp"
#include "engine/serial/stream_limits.hpp"
#include "engine/serial/stream_schema.hpp"
#include "engine/serial/utf8.hpp"
#include "engine/serial/wire_format.hpp"

// Writes a stream the way .NET's BinaryFormatter does, so that its output and ours are the same
// bytes: the root first, then every list, array and nested record in the order the first reference
// to it was written (a queue). Ids count up from 1 in the order objects are first met; the library
// takes the id after the root's. The first object of each class carries the class's member names
// and types, later ones refer to it. Each string, list and array is its own object, except the
// empty string: .NET has a single one, so later empty strings are references to the first, and, as
// in .NET, meeting an object again uses up an id unless it was the object met just before.
//
// The caller walks its own records: it writes each record's member values in the schema's member
// order, and hands every list, array and nested record over as a Deferred, which the writer calls
// back with the object's id when its turn in the queue comes. One writer writes one stream.
// Every method throws FormatError for what the reader would refuse: a string that is not UTF-8, or
// a string, list, array, object count or stream over the caps of stream_limits.hpp.
namespace engine::serial {

class StreamWriter;

// An object written after the one that refers to it: `write` gets the writer, the object's id and
// `what`, and writes the object with one of the writer's object methods.
struct Deferred {
    void (*write)(StreamWriter& writer, std::int32_t id, const void* what) = nullptr;
    const void* what = nullptr;
};

class StreamWriter {
public:
    explicit StreamWriter(const schema::StreamSchema& schema);

    // The whole stream: header, library, the root record (which `root` writes), every deferred
    // object in turn, the end.
    std::string write(Deferred root);

    // Member values and array elements. They and references are inline, as a level writes
    // thousands of them.
    void value(std::int32_t v) { out_.i32(v); }
    void value(float v) { out_.f32(v); }
    void value(bool v) { out_.u8(v ? 1 : 0); }
    void value(const NullableString& text) { text ? writeString(*text) : null(); }
    void null() { out_.u8(wire::record::kObjectNull); }
    // A reference to `object`, which the queue writes later.
    void reference(Deferred object) {
        const std::int32_t id = newId();
        out_.u8(wire::record::kMemberReference);
        out_.i32(id);
        queue_.push_back({id, object});
    }

    // Objects, each under the id its Deferred was given. A record's header is followed by its
    // member values; a record array's header by a reference or null for each element.
    void record(std::int32_t id, std::uint8_t record) { classHeader(id, record); }  // records are the first classes
    void list(std::int32_t id, schema::SlotType self, std::size_t size, Deferred items);
    void floatArray(std::int32_t id, const std::vector<float>& values);
    void boolArray(std::int32_t id, const std::vector<bool>& values);
    void stringArray(std::int32_t id, const std::vector<NullableString>& values);
    void recordArray(std::int32_t id, std::uint8_t record, std::size_t length);

private:
    std::int32_t newId() {
        if (nextId_ > limits::kMaxObjects) fail("the record holds more objects than a stream may");
        lastMetEmptyString_ = false;
        return static_cast<std::int32_t>(nextId_++);
    }
    [[noreturn]] static void fail(const char* what);  // throws FormatError
    void writeString(std::string_view text);
    void arrayHeader(std::uint8_t kind, std::int32_t id, std::size_t length);
    void writeNulls(std::size_t count);
    void classHeader(std::int32_t id, std::size_t classIndex);
    void typeInfo(const schema::WireType& type);

    const schema::StreamSchema& schema_;
    ByteWriter out_;
    std::deque<std::pair<std::int32_t, Deferred>> queue_;
    std::size_t nextId_ = 1;
    std::size_t elements_ = 0;
    std::int32_t library_ = 0;
    std::int32_t emptyStringId_ = 0;
    bool lastMetEmptyString_ = false;
    std::vector<std::int32_t> firstOfClass_;
};

inline void StreamWriter::writeString(std::string_view text) {
    if (text.size() > limits::kMaxStringBytes) fail("a string is over the length limit");
    if (!isValidUtf8(text)) fail("a string is not valid UTF-8");
    if (text.empty() && emptyStringId_ != 0) {
        if (!lastMetEmptyString_) newId();
        lastMetEmptyString_ = true;
        out_.u8(wire::record::kMemberReference);
        out_.i32(emptyStringId_);
        return;
    }
    const std::int32_t id = newId();
    if (text.empty()) {
        emptyStringId_ = id;
        lastMetEmptyString_ = true;
    }
    out_.u8(wire::record::kObjectString);
    out_.i32(id);
    out_.lengthPrefixed(text);
}

}  // namespace engine::serial
