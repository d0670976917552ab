#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/save_records.hpp"

// What the stream says about the five save records and the generic lists that hold them: class
// names, member names and member types, shared by the writer and the reader.
//
// The records belong to the game's own code library, recorded as
//     "Facility, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
// (a library without a version of its own). Lists are the system class
//     "System.Collections.Generic.List`1[[<element>, <library>]]"
// with strings as "System.String" from "mscorlib, Version=4.0.0.0, ...". The reader compares only
// the simple library names ("Facility", "mscorlib"), so a different version still reads.
namespace engine::serial::schema {

inline constexpr std::string_view kLibraryName = "Facility";
inline constexpr std::string_view kLibraryFullName = "Facility, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// What a member or array element holds, and what an object in the stream is.
enum class Slot : std::uint8_t {
    Int32,
    Single,
    Boolean,
    String,
    FloatArray,
    BoolArray,
    StringArray,
    StringList,
    RecordList,   // List of `record`
    RecordArray,  // array of `record`, the items of a record list
    Record,
};

// The five records, numbered as class indices 0 to 4.
enum class RecordKind : std::uint8_t { Level, LevelObject, Cell, Soldier, RoomData };
inline constexpr std::size_t kRecordKinds = 5;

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

struct SlotType {
    Slot slot = Slot::Int32;
    RecordKind record = RecordKind::Level;  // for RecordList, RecordArray and Record only

    friend bool operator==(SlotType, SlotType) = default;
};

// How the stream declares a member type: a binary type code and its additional information.
struct WireType {
    std::uint8_t binaryType = 0;
    std::uint8_t primitive = 0;  // primitive and primitive-array members
    std::string className;       // system-class and class members
    bool inGameLibrary = false;  // class members: the class belongs to the game's library

    friend bool operator==(const WireType&, const WireType&) = default;
};

struct MemberSchema {
    std::string_view name;
    SlotType type;
    WireType wire;
};

struct ClassSchema {
    std::string wireName;
    bool systemClass = false;
    SlotType self;
    std::vector<MemberSchema> members;

    std::optional<std::size_t> memberIndex(std::string_view name) const;
};

// Classes 0 to 4 are the records in RecordKind order, then the list of strings, then the lists of
// SaveableLevelObject, SaveableCellData, NTF_save and ME_RoomData.
const std::vector<ClassSchema>& classes();
std::size_t classIndex(SlotType self);
std::optional<std::size_t> findRecordClass(std::string_view wireName);
// Reads a system class name; only the generic lists of the records' element types are known.
std::optional<std::size_t> findListClass(std::string_view wireName);
std::string_view recordWireName(RecordKind kind);
std::string describe(SlotType type);
// The part of "Name, Version=..., ..." before the first comma.
std::string_view simpleLibraryName(std::string_view fullName);

}  // namespace engine::serial::schema
