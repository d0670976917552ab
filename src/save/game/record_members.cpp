/*
 * Reaches record members by name at run time. A lookup sends Finder through visitMembers, which
 * offers it the members with their names, and the callback for the matching one converts between
 * the member's type and FieldValue. Overloads of toValue and fromValue choose the conversion at
 * compile time, with catch-all templates for the types that have none. The level record and the
 * soldier's record share this path through valueOf and put.
 */
#include "save/game/record_members.hpp"

#include <type_traits>
#include <vector>

namespace save {
namespace {

using engine::FieldValue;

std::optional<FieldValue> toValue(std::int32_t v) { return FieldValue(static_cast<int>(v)); }
std::optional<FieldValue> toValue(float v) { return FieldValue(v); }
std::optional<FieldValue> toValue(bool v) { return FieldValue(v); }
std::optional<FieldValue> toValue(const NullableArray<float>& v) {
    if (!v) return std::nullopt;
    return FieldValue(*v);
}
std::optional<FieldValue> toValue(const NullableArray<bool>& v) {
    if (!v) return std::nullopt;
    return FieldValue(*v);
}
// Null entries are left out, as a field's text list can't express them: "a", null, "b" becomes two
// texts. A null list gives no value, while an empty one gives an empty list.
std::optional<FieldValue> toValue(const NullableList<NullableString>& v) {
    if (!v) return std::nullopt;
    std::vector<std::string> out;
    for (const NullableString& entry : *v)
        if (entry) out.push_back(*entry);
    return FieldValue(std::move(out));
}
// Chosen when no overload above matches exactly, as for a list of records. A new member type
// compiles without an overload of its own but then lands here and counts as having no value, so
// give it one both here and in fromValue.
template <class M>
std::optional<FieldValue> toValue(const M&) {
    return std::nullopt;
}

// Demands exactly the type T and converts nothing between kinds: a float 1.0 offered to a
// whole-number member is refused, and the member keeps its old value.
template <class T, class M>
bool take(const FieldValue& value, M& member) {
    const auto* v = std::get_if<T>(&value);
    if (v) member = M(*v);
    return v != nullptr;
}
bool fromValue(const FieldValue& value, std::int32_t& member) { return take<int>(value, member); }
bool fromValue(const FieldValue& value, float& member) { return take<float>(value, member); }
bool fromValue(const FieldValue& value, bool& member) { return take<bool>(value, member); }
bool fromValue(const FieldValue& value, NullableArray<float>& member) { return take<std::vector<float>>(value, member); }
bool fromValue(const FieldValue& value, NullableArray<bool>& member) { return take<std::vector<bool>>(value, member); }
bool fromValue(const FieldValue& value, NullableList<NullableString>& member) {
    const auto* v = std::get_if<std::vector<std::string>>(&value);
    // The list becomes present even when the value is empty, so an empty text list is stored as
    // empty, not as null.
    if (v) member.emplace(v->begin(), v->end());
    return v != nullptr;
}
// Counterpart of the toValue catch-all: the member is left alone and the caller learns that it
// can't hold the value.
template <class M>
bool fromValue(const FieldValue&, M&) {
    return false;
}

// The visitor handed to visitMembers. It compares each offered name and calls f on the first match
// only. It keeps a reference to f and a view of the name, so it must not outlive the withMember
// call that made it.
template <class F>
struct Finder {
    std::string_view name;
    F& f;
    bool found = false;
    template <class M>
    void operator()(std::string_view member, M& value) {
        if (!found && member == name) {
            found = true;
            f(value);
        }
    }
    // Lists have an entry point of their own and are matched like any other member; whether one
    // has a field value is decided by toValue or fromValue.
    template <class M>
    void list(std::string_view member, M& value) {
        (*this)(member, value);
    }
};

// Calls `f` with the member of that name; false when the record has none.
template <class Record, class F>
bool withMember(Record& record, std::string_view name, F&& f) {
    Finder<F> finder{name, f};
    visitMembers(finder, record);
    return finder.found;
}

}  // namespace

namespace {

template <class Record>
std::optional<FieldValue> valueOf(const Record& record, std::string_view name) {
    std::optional<FieldValue> out;
    withMember(record, name, [&](const auto& member) { out = toValue(member); });
    return out;
}

// Success needs both a known name and a fitting kind, and each failure has its own message. A
// float for a flag member, say, is found but not taken, so the text names the kind that was
// offered. The caller may pass a null error to go without the text.
template <class Record>
bool put(Record& record, std::string_view name, const FieldValue& value, std::string* error) {
    bool taken = false;
    const bool found = withMember(record, name, [&](auto& member) { taken = fromValue(value, member); });
    if (error && !found) *error = "the level record has no member named '" + std::string(name) + "'";
    if (error && found && !taken)
        *error = "the level record's " + std::string(name) + " can't hold a " +
                 std::string(engine::fieldKindName(engine::fieldKindOf(value)));
    return found && taken;
}

}  // namespace

std::optional<FieldValue> memberValue(const LevelSaveable& record, std::string_view name) { return valueOf(record, name); }
std::optional<FieldValue> memberValue(const NTF_save& record, std::string_view name) { return valueOf(record, name); }

bool setMember(LevelSaveable& record, std::string_view name, const FieldValue& value, std::string* error) {
    return put(record, name, value, error);
}
bool setMember(NTF_save& record, std::string_view name, const FieldValue& value, std::string* error) {
    return put(record, name, value, error);
}

}  // namespace save
