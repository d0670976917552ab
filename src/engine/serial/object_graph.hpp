#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serial/record_schema.hpp"

// The objects of one stream after parsing: every id resolved, every reference checked to point to
// an object of the kind its member or array expects. Only the record classes and lists of
// record_schema.hpp can appear, so the graph holds nothing but the save records' parts.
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
    // Class members in the class's schema order, array elements in array order.
    std::vector<Value> values;
    std::uint32_t root = 0;

    std::string_view text(const Object& string) const { return stream.substr(string.first, string.count); }
};

// Throws FormatError for anything but a well-formed stream of the save records.
ObjectGraph parseStream(std::string_view stream);

}  // namespace engine::serial::graph
