#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serial/stream_schema.hpp"

// The objects of one stream after parsing: every id resolved, every reference checked to point to
// an object of the kind its member or array expects. Only the record classes and lists of the
// schema it was parsed with can appear, so the graph holds nothing but those records' parts.
namespace engine::serial::graph {

struct Value {
    enum class Kind : std::uint8_t { Null, Object, Int32, Single, Boolean };
    Kind kind = Kind::Null;
    std::uint32_t bits = 0;  // object index, or the primitive's bits
};

struct Object {
    schema::SlotType type;    // string, array, list or record
    std::uint32_t first = 0;  // strings: offset of the text in the stream; others: first value
    std::uint32_t count = 0;  // strings: text bytes; arrays: length; classes: member count
};

struct ObjectGraph {
    std::string_view stream;
    std::vector<Object> objects;
    // Class members in the class's schema order (a list's are _items, _size, _version), array
    // elements in array order.
    std::vector<Value> values;
    std::uint32_t root = 0;

    std::string_view text(const Object& string) const { return stream.substr(string.first, string.count); }
};

// Throws FormatError for anything but a well-formed stream of the schema's records whose root is
// the schema's root record. The graph points into `stream`, which must outlive it.
ObjectGraph parseStream(std::string_view stream, const schema::StreamSchema& schema);

}  // namespace engine::serial::graph
