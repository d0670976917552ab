#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/nullable.hpp"
#include "engine/serial/object_graph.hpp"

// A parsed object graph walked by member names, for checks: node["tags"][1].text().
namespace engine::serial::testing {

class Node {
public:
    // The root of `stream` parsed with `schema` (which must outlive the node); throws FormatError.
    static Node parse(std::string_view stream, const schema::StreamSchema& schema);

    // A member of a record or list.
    Node operator[](std::string_view member) const;
    // An element of an array, or an entry of a list.
    Node operator[](std::size_t element) const;
    // A list's size, or an array's length.
    std::size_t size() const;

    bool isNull() const { return value_.kind == graph::Value::Kind::Null; }
    std::string_view text() const;
    std::int32_t int32() const;
    float single() const;
    bool boolean() const;
    // The entries of a list or array of strings.
    std::vector<NullableString> strings() const;
    std::vector<float> floats() const;
    // The object a reference resolved to, to tell shared objects from copies.
    std::uint32_t object() const;

private:
    struct Parsed {
        std::string stream;
        graph::ObjectGraph graph;
        const schema::StreamSchema* schema = nullptr;
    };
    Node(std::shared_ptr<const Parsed> parsed, graph::Value value) : parsed_(std::move(parsed)), value_(value) {}
    const graph::Object& asObject() const;
    bool isList() const;

    std::shared_ptr<const Parsed> parsed_;
    graph::Value value_;
};

}  // namespace engine::serial::testing
