#pragma once
// The level record's values by member name, as the field descriptions hold them: whole numbers,
// floats, flags, float and flag arrays and string lists. The record's lists of records are the save's own
// work and have no field value.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/fields.hpp"
#include "save/records/save_records.hpp"

namespace save {

// None for a member of another kind, a null array or list, or a name the record lacks.
std::optional<engine::FieldValue> memberValue(const LevelSaveable& record, std::string_view name);
// False, with the reason, for a name the record lacks or a value of another kind.
bool setMember(LevelSaveable& record, std::string_view name, const engine::FieldValue& value,
               std::string* error = nullptr);
// The same for one soldier's record.
std::optional<engine::FieldValue> memberValue(const NTF_save& record, std::string_view name);
bool setMember(NTF_save& record, std::string_view name, const engine::FieldValue& value, std::string* error = nullptr);

}  // namespace save
