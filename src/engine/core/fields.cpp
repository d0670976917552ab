/*
 * Reads, writes and copies component fields by name, using the field table the world gives for
 * each component. Writes and copies run in two passes: the first finds every field and checks
 * every value, the second calls the setters. A refused name or value therefore leaves the target
 * untouched, and the caller gets false with a message.
 */
#include "engine/core/fields.hpp"

#include "engine/core/world.hpp"

namespace engine {
namespace {

// Returns false so that callers can report and leave in one statement; a null error just drops the
// message.
bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

std::string unknown(const Component& c, std::string_view name) {
    return c.typeName() + " has no field named '" + std::string(name) + "'";
}

// What a copy writes: the target's field and the source's value, all checked before any is written.
using Staged = std::vector<std::pair<const Field*, FieldValue>>;

// Checks one field against the target's own table, so two different component classes can be
// copied between as long as names, kinds and lengths agree. The staged pointer refers into that
// table, which must not change before writeStaged runs.
bool stage(const Component& from, const Field& source, const Component& to, Staged& staged, std::string* error) {
    const Field* target = fieldsOf(to).find(source.name);
    if (!target) return fail(error, unknown(to, source.name));
    FieldValue value = source.get(from);
    if (std::string why = target->refusal(value); !why.empty()) return fail(error, to.typeName() + "." + why);
    staged.emplace_back(target, std::move(value));
    return true;
}

void writeStaged(Component& to, const Staged& staged) {
    for (const auto& [target, value] : staged) target->set(to, value);
}

// False for every type but the std::vector specialization below.
template <class T>
constexpr bool isList = false;
template <class E>
constexpr bool isList<std::vector<E>> = true;

// How many entries a list holds; 0 for a value that is no list.
std::size_t entriesOf(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> std::size_t {
            // The visitor's parameter is a const reference, which would never match the vector
            // specialization, so the qualifiers are stripped first.
            if constexpr (isList<std::remove_cvref_t<decltype(v)>>)
                return v.size();
            else
                return 0;
        },
        value);
}

}  // namespace

std::string_view fieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::Bool: return "bool";
        case FieldKind::String: return "string";
        case FieldKind::Vector: return "vector";
        case FieldKind::IntList: return "int list";
        case FieldKind::FloatList: return "float list";
        case FieldKind::StringList: return "string list";
        case FieldKind::Object: return "object";
        case FieldKind::Template: return "template";
        case FieldKind::BoolList: return "bool list";
    }
    return "unknown";
}

// An empty result means the value is accepted. The kind is checked before the length, so a wrong
// type is reported as such and not as a wrong count.
std::string Field::refusal(const FieldValue& value) const {
    if (fieldKindOf(value) != kind)
        return name + " takes " + std::string(fieldKindName(kind)) + ", not " +
               std::string(fieldKindName(fieldKindOf(value)));
    // Length 0 means any number of entries will do. With length 3, a list of two is refused with
    // "takes 3 entries, not 2".
    if (length == 0) return {};
    if (const std::size_t given = entriesOf(value); given != length)
        return name + " takes " + std::to_string(length) + " entries, not " + std::to_string(given);
    return {};
}

// The first match wins if a name was added twice. The pointer goes into the vector, so a later
// put() can invalidate it.
const Field* FieldTable::find(std::string_view name) const {
    for (const Field& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

FieldTable& FieldTable::put(Field field) {
    fields_.push_back(std::move(field));
    return *this;
}

const FieldTable& fieldsOf(const Component& component) { return component.world().fieldsOf(component); }

std::optional<FieldValue> readField(const Component& component, std::string_view name) {
    const Field* field = fieldsOf(component).find(name);
    // An empty optional means there is no such field, which keeps it apart from a field holding
    // zero or an empty string.
    if (!field) return std::nullopt;
    return field->get(component);
}

FieldValues readFields(const Component& component) {
    FieldValues out;
    for (const Field& field : fieldsOf(component).fields()) out.push_back({field.name, field.get(component)});
    return out;
}

bool writeField(Component& component, std::string_view name, const FieldValue& value, std::string* error) {
    // A list of one, so a single write goes through the same checks and messages.
    return writeFields(component, {{std::string(name), value}}, error);
}

bool writeFields(Component& component, const FieldValues& values, std::string* error) {
    const FieldTable& table = fieldsOf(component);
    std::vector<const Field*> targets;
    targets.reserve(values.size());
    for (const NamedValue& v : values) {
        const Field* field = table.find(v.name);
        if (!field) return fail(error, unknown(component, v.name));
        if (std::string why = field->refusal(v.value); !why.empty())
            return fail(error, component.typeName() + "." + why);
        // Kept in step with values: targets[i] belongs to values[i] in the loop below. A name
        // given twice is set twice, in the order given.
        targets.push_back(field);
    }
    for (std::size_t i = 0; i < values.size(); ++i) targets[i]->set(component, values[i].value);
    return true;
}

bool copyFields(const Component& from, Component& to, std::string* error) {
    Staged staged;
    // Every field of the source must exist in the target; one that is missing there refuses the
    // whole copy.
    for (const Field& source : fieldsOf(from).fields())
        if (!stage(from, source, to, staged, error)) return false;
    writeStaged(to, staged);
    return true;
}

bool copyFields(const Component& from, Component& to, std::span<const std::string_view> names, std::string* error) {
    const FieldTable& table = fieldsOf(from);
    Staged staged;
    staged.reserve(names.size());
    for (std::string_view name : names) {
        const Field* source = table.find(name);
        // Here the source lacks the name; when the target lacks it, stage() reports that with the
        // target's class. An empty list of names writes nothing and succeeds.
        if (!source) return fail(error, unknown(from, name));
        if (!stage(from, *source, to, staged, error)) return false;
    }
    writeStaged(to, staged);
    return true;
}

}  // namespace engine
