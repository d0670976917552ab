// Walks a level record into the stream writer: each record's member values in visitMembers order,
// and each list, array and nested record handed over as a Deferred, so that the writer's queue
// keeps BinaryFormatter's order of objects.
#include <type_traits>

#include "engine/serial/stream_writer.hpp"
#include "save/records/level_codec.hpp"
#include "save/records/record_schema.hpp"

namespace save {
namespace {

using engine::serial::Deferred;
using engine::serial::StreamWriter;
using engine::serial::schema::Slot;
using engine::serial::schema::SlotType;

template <class T>
const T& as(const void* what) {
    return *static_cast<const T*>(what);
}

template <class R>
void writeRecord(StreamWriter& out, std::int32_t id, const void* record);

// A vector of T as an array object: primitives and strings in place, records by reference.
template <class T>
void writeArray(StreamWriter& out, std::int32_t id, const void* items) {
    const auto& values = as<std::vector<T>>(items);
    if constexpr (std::is_same_v<T, float>) {
        out.floatArray(id, values);
    } else if constexpr (std::is_same_v<T, bool>) {
        out.boolArray(id, values);
    } else if constexpr (std::is_same_v<T, NullableString>) {
        out.stringArray(id, values);
    } else {
        out.recordArray(id, recordIndexOf<T>, values.size());
        for (const T& record : values) out.reference({&writeRecord<T>, &record});
    }
}

template <class T>
void writeList(StreamWriter& out, std::int32_t id, const void* items) {
    SlotType self{Slot::StringList};
    if constexpr (!std::is_same_v<T, NullableString>) self = {Slot::RecordList, recordIndexOf<T>};
    out.list(id, self, as<std::vector<T>>(items).size(), {&writeArray<T>, items});
}

struct MemberWriter {
    StreamWriter& out;

    template <class T>
    void operator()(std::string_view, const T& value) {
        out.value(value);
    }
    template <class T>
    void operator()(std::string_view, const NullableArray<T>& array) {
        refer(array, &writeArray<T>);
    }
    template <class T>
    void list(std::string_view, const NullableList<T>& list) {
        refer(list, &writeList<T>);
    }

    template <class T>
    void refer(const std::optional<std::vector<T>>& target, decltype(Deferred::write) write) {
        if (!target) return out.null();
        out.reference({write, &*target});
    }
};

template <class R>
void writeRecord(StreamWriter& out, std::int32_t id, const void* record) {
    out.record(id, recordIndexOf<R>);
    MemberWriter members{out};
    visitMembers(members, as<R>(record));
}

}  // namespace

std::string writeLevel(const LevelSaveable& level) {
    return StreamWriter(levelSchema()).write({&writeRecord<LevelSaveable>, &level});
}

}  // namespace save
