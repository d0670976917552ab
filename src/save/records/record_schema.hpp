#pragma once

#include <cstdint>
#include <string_view>

#include "engine/serial/stream_schema.hpp"
#include "save/records/save_records.hpp"

// The five save records as the object stream describes them: class names, and the member names and
// types of their visitMembers, in the game's own code library, recorded as
//     "Facility, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
// (a library without a version of its own).
namespace save {

// The five records, numbered as the schema's description orders them.
enum class RecordKind : std::uint8_t { Level, LevelObject, Cell, Soldier, RoomData };

template <class R>
inline constexpr RecordKind recordKindOf = RecordKind::Level;
template <>
inline constexpr RecordKind recordKindOf<SaveableLevelObject> = RecordKind::LevelObject;
template <>
inline constexpr RecordKind recordKindOf<SaveableCellData> = RecordKind::Cell;
template <>
inline constexpr RecordKind recordKindOf<NTF_save> = RecordKind::Soldier;
template <>
inline constexpr RecordKind recordKindOf<ME_RoomData> = RecordKind::RoomData;

// A record's place in the schema's description.
template <class R>
inline constexpr std::uint8_t recordIndexOf = static_cast<std::uint8_t>(recordKindOf<R>);

// The schema of a saved game or map-editor template file, whose root is a LevelSaveable.
const engine::serial::schema::StreamSchema& levelSchema();
std::string_view recordWireName(RecordKind kind);

}  // namespace save
