#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/stream_schema.hpp"

// Assembles MS-NRBF streams record by record, for streams our writer never makes: other orders,
// inline objects, broken or hostile data. Member types are mapped to wire codes here,
// independently of the codec's own tables.
namespace engine::serial::testing {

inline constexpr std::string_view kStringType =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// One member of a class record: name, binary type code and the bytes of its additional information.
struct MemberLayout {
    std::string name;
    std::uint8_t binaryType = 0;
    std::vector<std::uint8_t> info;
};

// A record class as a stream declares it.
struct ClassLayout {
    std::string name;
    std::string library;  // the full name of its code library
    std::vector<MemberLayout> members;
};

// The member of a slot type. `record` names the class a record slot holds, from `library`; the
// library's id in the stream is 2.
MemberLayout memberLayout(std::string name, schema::SlotType type, std::string_view record, std::string_view library);
std::vector<MemberLayout> listMembers(std::string_view elementArray, std::int32_t library = 2);
// The additional information of a class-typed member: its name and library id.
std::vector<std::uint8_t> classInfo(std::string_view name, std::int32_t library);
std::string listName(std::string_view elementAssemblyQualifiedName);
std::string listNameOf(const ClassLayout& element);

class StreamBuilder;
using Emit = std::function<void(StreamBuilder&)>;

class StreamBuilder {
public:
    StreamBuilder& u8(std::uint8_t value);
    StreamBuilder& i32(std::int32_t value);
    StreamBuilder& f32(float value);
    StreamBuilder& raw(const std::vector<std::uint8_t>& bytes);
    StreamBuilder& raw(std::string_view bytes);
    StreamBuilder& lps(std::string_view text);

    StreamBuilder& header(std::int32_t root = 1, std::int32_t major = 1, std::int32_t minor = 0);
    StreamBuilder& library(std::int32_t id, std::string_view name);
    StreamBuilder& end();

    // A class record with explicit metadata; `library` < 0 makes it a system class record.
    StreamBuilder& classRecord(std::int32_t id, std::string_view name, const std::vector<MemberLayout>& members,
                               std::int32_t library);
    StreamBuilder& recordClass(std::int32_t id, const ClassLayout& cls, std::int32_t library = 2) {
        return classRecord(id, cls.name, cls.members, library);
    }
    // The values of a record in member order: 0, false or null, except the members named in `given`.
    StreamBuilder& values(const ClassLayout& cls, const std::map<std::string, Emit>& given = {});
    // A whole record: class metadata then values.
    StreamBuilder& record(std::int32_t id, const ClassLayout& cls, const std::map<std::string, Emit>& given = {}) {
        return recordClass(id, cls).values(cls, given);
    }
    StreamBuilder& classWithId(std::int32_t id, std::int32_t metadata);
    // A list record's header; its values (_items, _size, _version) follow.
    StreamBuilder& stringList(std::int32_t id);
    StreamBuilder& recordList(std::int32_t id, const ClassLayout& element, std::int32_t library = 2) {
        return classRecord(id, listNameOf(element), listMembers(element.name + "[]", library), -1);
    }

    StreamBuilder& stringObject(std::int32_t id, std::string_view text);
    StreamBuilder& reference(std::int32_t id);
    StreamBuilder& null();
    StreamBuilder& nulls256(std::uint8_t count);
    StreamBuilder& nulls(std::int32_t count);

    StreamBuilder& stringArray(std::int32_t id, std::int32_t length);  // elements follow
    StreamBuilder& floatArray(std::int32_t id, const std::vector<float>& values);
    StreamBuilder& primitiveArray(std::int32_t id, std::int32_t length, std::uint8_t primitive);  // values follow
    StreamBuilder& binaryArray(std::int32_t id, std::uint8_t shape, std::int32_t rank, std::int32_t length,
                               std::uint8_t elementType, std::vector<std::uint8_t> elementInfo);
    StreamBuilder& recordArray(std::int32_t id, std::int32_t length, const ClassLayout& element,
                               std::int32_t library = 2);

    std::string bytes;
};

}  // namespace engine::serial::testing
