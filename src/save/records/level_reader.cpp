// Binds the parsed object graph to the typed records. The graph has already been checked for
// kinds; here the lists are checked for a size that fits their items and for null entries, and the
// decoded record is bounded, since one shared object can be referenced from many places.
#include <bit>
#include <string>

#include "engine/serial/concat.hpp"
#include "engine/serial/object_graph.hpp"
#include "engine/serial/stream_limits.hpp"
#include "save/records/level_codec.hpp"
#include "save/records/record_schema.hpp"

namespace save {
namespace {

namespace limits = engine::serial::limits;
using engine::serial::concat;
using engine::serial::graph::Object;
using engine::serial::graph::ObjectGraph;
using engine::serial::graph::Value;

// A null level object is no object, a null inventory slot an empty one: .NET writes such entries
// as they are. Elsewhere (the squad, whose entries pair with soldiers by order) a null is a fault.
bool nullIsNone(std::string_view list) { return list == "ots_list" || list == "items"; }

class Binder {
public:
    explicit Binder(const ObjectGraph& graph) : graph_(graph) {}

    template <class R>
    R record(std::uint32_t index);

    const Value& value(std::uint32_t index) const { return graph_.values[index]; }

    NullableString string(const Value& value) {
        if (value.kind == Value::Kind::Null) return std::nullopt;
        const std::string_view text = graph_.text(graph_.objects[value.bits]);
        textBytes_ += text.size();
        if (textBytes_ > limits::kMaxRecordTextBytes) throw FormatError("the record's strings are over the size limit");
        return std::string(text);
    }

    template <class T>
    NullableArray<T> array(const Value& value) {
        if (value.kind == Value::Kind::Null) return std::nullopt;
        return elements<T>(graph_.objects[value.bits], graph_.objects[value.bits].count, {});
    }

    template <class T>
    NullableList<T> list(const Value& value, std::string_view member) {
        if (value.kind == Value::Kind::Null) return std::nullopt;
        const Object& list = graph_.objects[value.bits];
        // Members in schema order: _items, _size, _version.
        const Value& items = graph_.values[list.first];
        const auto size = static_cast<std::int32_t>(graph_.values[list.first + 1].bits);
        const auto where = [member] { return concat("list '", member, "'"); };
        if (items.kind == Value::Kind::Null) throw FormatError(concat(where(), " has no items array"));
        const Object& array = graph_.objects[items.bits];
        if (size < 0 || static_cast<std::uint32_t>(size) > array.count) {
            throw FormatError(concat(where(), " counts ", std::to_string(size), " entries in ",
                                     std::to_string(array.count), " places"));
        }
        return elements<T>(array, static_cast<std::uint32_t>(size), member);
    }

private:
    // `list` names the list member whose entries these are; empty for an array.
    template <class T>
    std::vector<T> elements(const Object& array, std::uint32_t count, std::string_view list) {
        recordElements_ += count;
        if (recordElements_ > limits::kMaxRecordElements) {
            throw FormatError("the record holds more list and array entries than allowed");
        }
        std::vector<T> out;
        out.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const Value& element = graph_.values[array.first + i];
            if constexpr (std::is_same_v<T, float>) {
                out.push_back(std::bit_cast<float>(element.bits));
            } else if constexpr (std::is_same_v<T, bool>) {
                out.push_back(element.bits != 0);
            } else if constexpr (std::is_same_v<T, NullableString>) {
                out.push_back(string(element));
            } else {
                if (element.kind == Value::Kind::Null) {
                    if (nullIsNone(list)) continue;
                    throw FormatError(concat("list '", list, "' holds a null entry"));
                }
                out.push_back(record<T>(element.bits));
            }
        }
        return out;
    }

    const ObjectGraph& graph_;
    std::size_t textBytes_ = 0;
    std::size_t recordElements_ = 0;
};

// Fills a record from its member values, which the graph holds in visitMembers order.
struct MemberBinder {
    Binder& binder;
    std::uint32_t next;

    const Value& take() { return binder.value(next++); }
    void operator()(std::string_view, std::int32_t& v) { v = static_cast<std::int32_t>(take().bits); }
    void operator()(std::string_view, float& v) { v = std::bit_cast<float>(take().bits); }
    void operator()(std::string_view, bool& v) { v = take().bits != 0; }
    void operator()(std::string_view, NullableString& v) { v = binder.string(take()); }
    template <class T>
    void operator()(std::string_view, NullableArray<T>& v) {
        v = binder.array<T>(take());
    }
    template <class T>
    void list(std::string_view name, NullableList<T>& v) {
        v = binder.list<T>(take(), name);
    }
};

template <class R>
R Binder::record(std::uint32_t index) {
    R out;
    MemberBinder members{*this, graph_.objects[index].first};
    visitMembers(members, out);
    return out;
}

}  // namespace

LevelSaveable readLevel(std::string_view stream) {
    const ObjectGraph graph = engine::serial::graph::parseStream(stream, levelSchema());
    return Binder(graph).record<LevelSaveable>(graph.root);
}

}  // namespace save
