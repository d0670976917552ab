#pragma once

#include <cstddef>
#include <cstdint>

// Fixed caps that bound what reading one stream may allocate. A real save file with a few thousand
// level objects stays far below every one of them; the writer refuses records that exceed them,
// so everything we write can be read back.
namespace engine::serial::limits {

inline constexpr std::size_t kMaxStreamBytes = std::size_t{4} << 20;
inline constexpr std::size_t kMaxObjects = std::size_t{1} << 18;
inline constexpr std::size_t kMaxLibraries = 64;
inline constexpr std::size_t kMaxStringBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxNameBytes = 4096;
inline constexpr std::size_t kMaxArrayLength = std::size_t{1} << 20;
// All array elements of one stream together (null runs cost almost no bytes, so the stream size
// alone does not bound them).
inline constexpr std::size_t kMaxStreamElements = std::size_t{1} << 20;
// The decoded record: one shared string or record referenced from many places is copied to each.
inline constexpr std::size_t kMaxRecordElements = std::size_t{1} << 20;
inline constexpr std::size_t kMaxRecordTextBytes = std::size_t{16} << 20;

}  // namespace engine::serial::limits
