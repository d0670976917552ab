/*
 * Derives class layouts from the C++ records and writes test streams with them. classOf runs
 * visitMembers with a collector whose overloads turn a member's type into a slot, so the layout
 * follows the order in which visitMembers hands the members over. levelStream writes a header, a
 * library and the root record, lets the caller add the objects the root refers to, and closes the
 * stream.
 */
#include "level_stream.hpp"

#include <type_traits>

namespace save::testing {
namespace {

using engine::serial::schema::Slot;
using engine::serial::testing::MemberLayout;
using engine::serial::testing::memberLayout;

// Left undefined, so a record type without a specialization below fails to build instead of
// getting a made-up name.
template <class R>
std::string wireName();
template <>
std::string wireName<LevelSaveable>() {
    // The plus sign is .NET's mark for a nested class: LevelSaveable inside SaveLoad.
    return "SaveLoad+LevelSaveable";
}
template <>
std::string wireName<SaveableLevelObject>() {
    return "SaveableLevelObject";
}
template <>
std::string wireName<SaveableCellData>() {
    return "SaveableCellData";
}
template <>
std::string wireName<NTF_save>() {
    return "NTF_save";
}
template <>
std::string wireName<ME_RoomData>() {
    return "ME_RoomData";
}

// The slot type of each C++ member type.
struct SpecCollector {
    std::vector<MemberLayout> members;

    void add(std::string_view name, Slot slot, std::string_view record = {}) {
        members.push_back(memberLayout(std::string(name), {slot}, record, kGameLibrary));
    }
    void operator()(std::string_view name, const std::int32_t&) { add(name, Slot::Int32); }
    void operator()(std::string_view name, const float&) { add(name, Slot::Single); }
    void operator()(std::string_view name, const bool&) { add(name, Slot::Boolean); }
    void operator()(std::string_view name, const NullableString&) { add(name, Slot::String); }
    void operator()(std::string_view name, const NullableArray<float>&) { add(name, Slot::FloatArray); }
    void operator()(std::string_view name, const NullableArray<bool>&) { add(name, Slot::BoolArray); }
    void operator()(std::string_view name, const NullableArray<NullableString>&) { add(name, Slot::StringArray); }
    template <class T>
    void list(std::string_view name, const NullableList<T>&) {
        if constexpr (std::is_same_v<T, NullableString>) {
            add(name, Slot::StringList);
        } else {
            add(name, Slot::RecordList, wireName<T>());
        }
    }
};

}  // namespace

template <class R>
const ClassLayout& classOf() {
    static const ClassLayout layout = [] {
        SpecCollector collector;
        const R prototype{};
        visitMembers(collector, prototype);
        return ClassLayout{wireName<R>(), std::string(kGameLibrary), std::move(collector.members)};
    }();
    return layout;
}
// The template's body is in this file alone, so a record type used elsewhere needs its
// instantiation here to link.
template const ClassLayout& classOf<LevelSaveable>();
template const ClassLayout& classOf<SaveableLevelObject>();
template const ClassLayout& classOf<SaveableCellData>();
template const ClassLayout& classOf<NTF_save>();
template const ClassLayout& classOf<ME_RoomData>();

std::string levelStream(const std::map<std::string, Emit>& memberValues, const Emit& afterRoot) {
    StreamBuilder b;
    // Ids 1 and 2 are taken here, so objects from afterRoot need other ids, the ones memberValues
    // refers to.
    b.header().library(2, kGameLibrary).record(1, classOf<LevelSaveable>(), memberValues);
    if (afterRoot) afterRoot(b);
    return b.end().bytes;
}

}  // namespace save::testing
