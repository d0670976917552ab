#pragma once
// The fields of one component class by name: what the save, the console,
// custom rooms and the map editor read and write, so each walks the same
// description instead of copying members by hand. A class lists its members in
// describeFields, beside describeMethods.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/template.hpp"

namespace engine {

class Component;
class GameObject;

// What a field holds; the order is that of FieldValue's alternatives.
enum class FieldKind { Int, Float, Bool, String, Vector, IntList, FloatList, StringList, Object, Template, BoolList };

using FieldValue = std::variant<int, float, bool, std::string, Vec3, std::vector<int>, std::vector<float>,
                                std::vector<std::string>, Handle<GameObject>, TemplatePtr, std::vector<bool>>;

std::string_view fieldKindName(FieldKind kind);
inline FieldKind fieldKindOf(const FieldValue& value) { return static_cast<FieldKind>(value.index()); }

namespace field_detail {

template <class T, class Variant, std::size_t I = 0>
constexpr std::size_t alternative() {
    if constexpr (I == std::variant_size_v<Variant>) {
        return I;
    } else if constexpr (std::is_same_v<T, std::variant_alternative_t<I, Variant>>) {
        return I;
    } else {
        return alternative<T, Variant, I + 1>();
    }
}

// How a member's type maps onto a value: itself, or a fixed array as a list of its length.
template <class M>
struct Traits {
    static constexpr std::size_t index = alternative<M, FieldValue>();
    static_assert(index < std::variant_size_v<FieldValue>, "a field's type must be one of FieldValue's");
    static constexpr std::size_t length = 0;
    static FieldValue toValue(const M& m) { return m; }
    static M fromValue(const FieldValue& v) { return std::get<M>(v); }
};

template <class E, std::size_t N>
struct Traits<std::array<E, N>> {
    static constexpr std::size_t index = alternative<std::vector<E>, FieldValue>();
    static_assert(index < std::variant_size_v<FieldValue>, "a fixed array's entries must make a list kind");
    static constexpr std::size_t length = N;
    static FieldValue toValue(const std::array<E, N>& m) { return std::vector<E>(m.begin(), m.end()); }
    static std::array<E, N> fromValue(const FieldValue& v) {
        std::array<E, N> out{};
        const auto& list = std::get<std::vector<E>>(v);
        for (std::size_t i = 0; i < N; ++i) out[i] = list[i];
        return out;
    }
};

}  // namespace field_detail

// One described field. `set` is only handed values the field accepts (see refusal).
struct Field {
    std::string name;
    FieldKind kind;
    std::size_t length = 0;  // a fixed list's number of entries; 0 when any length will do
    std::function<FieldValue(const Component&)> get;
    std::function<void(Component&, const FieldValue&)> set;

    // Why the field can't hold the value; empty when it can.
    std::string refusal(const FieldValue& value) const;
};

class FieldTable {
public:
    // A member, read and written directly: f.add("Shape", &Rooms::Shape).
    template <class T, class M>
    FieldTable& add(std::string name, M T::*member) {
        using Tr = field_detail::Traits<M>;
        return put({std::move(name), static_cast<FieldKind>(Tr::index), Tr::length,
                    [member](const Component& c) { return Tr::toValue(static_cast<const T&>(c).*member); },
                    [member](Component& c, const FieldValue& v) { static_cast<T&>(c).*member = Tr::fromValue(v); }});
    }
    // A value behind a getter and a setter, for a field whose writes must go through the class.
    template <class T, class G, class S>
    FieldTable& add(std::string name, G (T::*get)() const, void (T::*set)(S)) {
        using V = std::remove_cvref_t<G>;
        static_assert(std::is_same_v<V, std::remove_cvref_t<S>>, "the getter and the setter must agree on the type");
        using Tr = field_detail::Traits<V>;
        return put({std::move(name), static_cast<FieldKind>(Tr::index), Tr::length,
                    [get](const Component& c) { return Tr::toValue((static_cast<const T&>(c).*get)()); },
                    [set](Component& c, const FieldValue& v) { (static_cast<T&>(c).*set)(Tr::fromValue(v)); }});
    }

    const Field* find(std::string_view name) const;
    // In the order described.
    const std::vector<Field>& fields() const { return fields_; }

private:
    FieldTable& put(Field field);

    std::vector<Field> fields_;
};

struct NamedValue {
    std::string name;
    FieldValue value;
};
using FieldValues = std::vector<NamedValue>;

// The component's class's description, made once per class and world.
const FieldTable& fieldsOf(const Component& component);

// None when the class describes no field of that name.
std::optional<FieldValue> readField(const Component& component, std::string_view name);
// Every described field, in the order described.
FieldValues readFields(const Component& component);
// False, with the reason, when the name is unknown or the field can't hold the value.
bool writeField(Component& component, std::string_view name, const FieldValue& value, std::string* error = nullptr);
// All or nothing: when one value is refused, none is written.
bool writeFields(Component& component, const FieldValues& values, std::string* error = nullptr);
// Every field the source describes onto the target, which must describe the same
// names and kinds (its own class, as a rule); all or nothing.
bool copyFields(const Component& from, Component& to, std::string* error = nullptr);
// The named fields only; all or nothing.
bool copyFields(const Component& from, Component& to, std::span<const std::string_view> names,
                std::string* error = nullptr);

}  // namespace engine
