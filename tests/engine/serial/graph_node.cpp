/*
 * Lets checks step through a parsed graph by name and index. A step yields a new Node that shares
 * ownership of the parsed stream and holds one value, so it stays usable after the node it came
 * from is gone. A step that does not fit the graph throws std::logic_error, whereas the plain
 * value getters read the bits unchecked.
 */
#include "graph_node.hpp"

#include <bit>
#include <stdexcept>

#include "engine/serial/concat.hpp"

namespace engine::serial::testing {

using graph::Value;
using schema::Slot;

Node Node::parse(std::string_view stream, const schema::StreamSchema& schema) {
    auto parsed = std::make_shared<Parsed>();
    parsed->stream = stream;
    parsed->schema = &schema;
    // Parses the owned copy, not the argument, so the caller's bytes may go away while nodes are
    // in use.
    parsed->graph = graph::parseStream(parsed->stream, schema);
    // Read before the move: a braced list is evaluated left to right, so `parsed` would already be
    // empty when the value is built.
    const std::uint32_t root = parsed->graph.root;
    return {std::move(parsed), {Value::Kind::Object, root}};
}

const graph::Object& Node::asObject() const {
    if (value_.kind != Value::Kind::Object) throw std::logic_error("the node is not an object");
    return parsed_->graph.objects[value_.bits];
}

bool Node::isList() const {
    const Slot slot = asObject().type.slot;
    return slot == Slot::StringList || slot == Slot::RecordList;
}

Node Node::operator[](std::string_view member) const {
    const graph::Object& object = asObject();
    const schema::StreamSchema& schema = *parsed_->schema;
    const auto index = schema.classes()[schema.classIndex(object.type)].memberIndex(member);
    if (!index) throw std::logic_error(concat("no member '", member, "'"));
    // One array holds the values of all objects: member index 2 of an object whose `first` is 10
    // is values[12].
    return {parsed_, parsed_->graph.values[object.first + *index]};
}

Node Node::operator[](std::size_t element) const {
    // A list keeps its entries in a separate array, so the bound checked is that array's length,
    // not `_size`.
    if (isList()) return (*this)["_items"][element];
    const graph::Object& array = asObject();
    if (element >= array.count) throw std::logic_error("past the end of the array");
    return {parsed_, parsed_->graph.values[array.first + element]};
}

std::size_t Node::size() const {
    if (isList()) return static_cast<std::size_t>((*this)["_size"].int32());
    return asObject().count;
}

std::string_view Node::text() const { return parsed_->graph.text(asObject()); }
// The kind is not checked: bits 0x3F800000 give 1065353216 here and 1.0 from single().
std::int32_t Node::int32() const { return static_cast<std::int32_t>(value_.bits); }
float Node::single() const { return std::bit_cast<float>(value_.bits); }
bool Node::boolean() const { return value_.bits != 0; }
std::uint32_t Node::object() const { return value_.bits; }

std::vector<NullableString> Node::strings() const {
    std::vector<NullableString> out;
    for (std::size_t i = 0; i < size(); ++i) {
        const Node entry = (*this)[i];
        // text() throws on a null entry, so null is tested first; it also stays distinct from an
        // empty string.
        out.push_back(entry.isNull() ? NullableString() : NullableString(entry.text()));
    }
    return out;
}

std::vector<float> Node::floats() const {
    std::vector<float> out;
    for (std::size_t i = 0; i < size(); ++i) out.push_back((*this)[i].single());
    return out;
}

}  // namespace engine::serial::testing
