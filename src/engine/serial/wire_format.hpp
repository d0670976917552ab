#pragma once

#include <cstdint>

// Codes of the MS-NRBF binary serialization format, as the published format numbers them.
namespace engine::serial::wire {

// Record kinds (RecordTypeEnumeration).
namespace record {
inline constexpr std::uint8_t kStreamHeader = 0;
inline constexpr std::uint8_t kClassWithId = 1;
inline constexpr std::uint8_t kSystemClassWithMembers = 2;
inline constexpr std::uint8_t kClassWithMembers = 3;
inline constexpr std::uint8_t kSystemClassWithMembersAndTypes = 4;
inline constexpr std::uint8_t kClassWithMembersAndTypes = 5;
inline constexpr std::uint8_t kObjectString = 6;
inline constexpr std::uint8_t kBinaryArray = 7;
inline constexpr std::uint8_t kMemberPrimitiveTyped = 8;
inline constexpr std::uint8_t kMemberReference = 9;
inline constexpr std::uint8_t kObjectNull = 10;
inline constexpr std::uint8_t kMessageEnd = 11;
inline constexpr std::uint8_t kBinaryLibrary = 12;
inline constexpr std::uint8_t kObjectNullMultiple256 = 13;
inline constexpr std::uint8_t kObjectNullMultiple = 14;
inline constexpr std::uint8_t kArraySinglePrimitive = 15;
inline constexpr std::uint8_t kArraySingleObject = 16;
inline constexpr std::uint8_t kArraySingleString = 17;
inline constexpr std::uint8_t kMethodCall = 21;
inline constexpr std::uint8_t kMethodReturn = 22;
}  // namespace record

// Member and element types (BinaryTypeEnumeration).
namespace type {
inline constexpr std::uint8_t kPrimitive = 0;
inline constexpr std::uint8_t kString = 1;
inline constexpr std::uint8_t kObject = 2;
inline constexpr std::uint8_t kSystemClass = 3;
inline constexpr std::uint8_t kClass = 4;
inline constexpr std::uint8_t kObjectArray = 5;
inline constexpr std::uint8_t kStringArray = 6;
inline constexpr std::uint8_t kPrimitiveArray = 7;
inline constexpr std::uint8_t kLast = kPrimitiveArray;
}  // namespace type

// Primitive types (PrimitiveTypeEnumeration): 1 to 18 are defined, 4 is unused.
namespace primitive {
inline constexpr std::uint8_t kBoolean = 1;
inline constexpr std::uint8_t kInt32 = 8;
inline constexpr std::uint8_t kSingle = 11;
constexpr bool isKnown(std::uint8_t code) { return code >= 1 && code <= 18 && code != 4; }
}  // namespace primitive

// Array shapes of the general array record (BinaryArrayTypeEnumeration).
namespace shape {
inline constexpr std::uint8_t kSingle = 0;
inline constexpr std::uint8_t kLast = 5;  // jagged, rectangular and the three offset forms follow single
}  // namespace shape

}  // namespace engine::serial::wire
