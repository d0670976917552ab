/*
 * Moves values between LevelSaveable and live components by walking the SavedMembers list, where
 * each entry pairs a record member's name with a holder lookup, a field name and an optional
 * check. Gathering reads fields into the record, and restoring writes them back. The refusal pass
 * walks the same list without writing anything, so it can run before a load touches the world. A
 * failed read or write is logged and the loop goes on to the next member, while the refusal pass
 * stops at its first objection.
 */
#include "save/game/member_binding.hpp"

#include <cmath>
#include <variant>
#include <vector>

#include "engine/platform/log.hpp"
#include "save/game/record_members.hpp"

namespace save {
namespace {

// Looks inside single floats and float arrays; whole numbers, flags and texts have no infinite or
// NaN form, so they pass.
bool finite(const engine::FieldValue& value) {
    if (const auto* f = std::get_if<float>(&value)) return std::isfinite(*f);
    if (const auto* list = std::get_if<std::vector<float>>(&value))
        for (float f : *list)
            if (!std::isfinite(f)) return false;
    return true;
}

}  // namespace

void gatherMembers(engine::World& world, const SavedMembers& members, LevelSaveable& record) {
    for (const auto& [name, member] : members) {
        engine::Component* holder = member.holder(world);
        if (!holder) continue;
        std::string error;
        const std::optional<engine::FieldValue> value = engine::readField(*holder, member.field);
        if (!value)
            engine::logError("Saving " + name + ": " + holder->typeName() + " has no field named '" + member.field + "'");
        else if (!setMember(record, name, *value, &error))
            engine::logError("Saving " + name + ": " + error);
    }
}

// The steps run in this order for a reason: an infinite float would pass a lower bound such as
// notBelow(0), so finiteness is tested before the member's own check. Both run even when the
// holder is absent, whereas the field's own refusal needs the live component.
std::string memberRefusal(engine::World& world, const SavedMembers& members, const LevelSaveable& record) {
    for (const auto& [name, member] : members) {
        const std::optional<engine::FieldValue> value = memberValue(record, name);
        if (!value) continue;
        if (!finite(*value)) return name + " is not a finite number";
        if (member.check)
            if (std::string why = member.check(*value); !why.empty()) return name + " " + why;
        engine::Component* holder = member.holder(world);
        if (!holder) continue;
        const engine::Field* field = engine::fieldsOf(*holder).find(member.field);
        if (!field) return holder->typeName() + " has no field named '" + member.field + "'";
        if (std::string why = field->refusal(*value); !why.empty()) return name + ": " + why;
    }
    return {};
}

void restoreMembers(engine::World& world, const SavedMembers& members, const LevelSaveable& record) {
    for (const auto& [name, member] : members) {
        const std::optional<engine::FieldValue> value = memberValue(record, name);
        // The holder is looked up only when the record has a value, so a null list ends here as a
        // null holder and the field stays untouched.
        engine::Component* holder = value ? member.holder(world) : nullptr;
        if (!holder) continue;
        std::string error;
        if (!engine::writeField(*holder, member.field, *value, &error)) engine::logError("Cant setup: " + name + ": " + error);
    }
}

}  // namespace save
