#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a stream may say about its classes: the record classes a caller describes (class names,
// member names and member types, and the code library they belong to), and the generic lists that
// hold strings or records. The reader checks every class record against it and the writer takes
// class names, member names and member types from it.
//
// Records belong to the caller's code library, recorded by its full name
//     "<Name>, Version=..., Culture=neutral, PublicKeyToken=null".
// Lists are the system class
//     "System.Collections.Generic.List`1[[<element>, <library>]]"
// with strings as "System.String" from "mscorlib, Version=4.0.0.0, ...". The reader compares only
// the simple library names ("<Name>", "mscorlib"), so a different version still reads.
namespace engine::serial::schema {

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

struct SlotType {
    Slot slot = Slot::Int32;
    std::uint8_t record = 0;  // for RecordList, RecordArray and Record only: the record's place in the description

    friend bool operator==(SlotType, SlotType) = default;
};

// The caller's records, in the order SlotType::record counts them.
struct MemberDescription {
    std::string name;
    SlotType type;
};
struct RecordDescription {
    std::string wireName;
    std::vector<MemberDescription> members;  // in the order the stream stores them
};
struct SchemaDescription {
    std::string libraryFullName;
    std::vector<RecordDescription> records;
    std::uint8_t root = 0;  // the record every stream starts from
};

// How the stream declares a member type: a binary type code and its additional information.
struct WireType {
    std::uint8_t binaryType = 0;
    std::uint8_t primitive = 0;  // primitive and primitive-array members
    std::string className;       // system-class and class members
    bool inGameLibrary = false;  // class members: the class belongs to the caller's library

    friend bool operator==(const WireType&, const WireType&) = default;
};

struct MemberSchema {
    std::string name;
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

// The classes of one description: first its records in their order, then the list of strings,
// then a list class for each record some member holds a list of.
class StreamSchema {
public:
    // Throws std::invalid_argument for a description whose slots name records it does not have,
    // whose records hold their own kind (however far down), or with over 255 records or members.
    explicit StreamSchema(SchemaDescription description);

    const std::vector<ClassSchema>& classes() const { return classes_; }
    // The class of a record, a string list or a record list; classes().size() for any other slot.
    std::size_t classIndex(SlotType self) const;
    std::optional<std::size_t> findRecordClass(std::string_view wireName) const;
    // Reads a system class name; only the lists of strings and of listed records are known.
    std::optional<std::size_t> findListClass(std::string_view wireName) const;
    // Whether some member holds a list of the record, so that arrays of it may appear as the items.
    bool isListed(std::uint8_t record) const { return listClass_[record].has_value(); }

    std::string_view recordName(std::uint8_t record) const { return classes_[record].wireName; }
    SlotType root() const { return {Slot::Record, root_}; }
    std::string_view libraryName() const { return libraryName_; }
    std::string_view libraryFullName() const { return libraryFullName_; }
    std::string describe(SlotType type) const;

private:
    std::vector<ClassSchema> classes_;
    std::vector<std::optional<std::size_t>> listClass_;  // record -> the class of its list
    std::size_t stringListClass_ = 0;
    std::uint8_t root_ = 0;
    std::string libraryFullName_;
    std::string libraryName_;
};

// The part of "Name, Version=..., ..." before the first comma.
std::string_view simpleLibraryName(std::string_view fullName);

}  // namespace engine::serial::schema
