#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/serial/stream_schema.hpp"
#include "testkit/serial/stream_builder.hpp"

// A small schema of made-up records, so that the codec is tested apart from any game's records:
//   Yard+Crate (the root): label string, count int, open bool, tags List<string>, weights float[],
//                          seals bool[], parts List<Part>, lids List<Yard+Lid>
//   Part:                  fitted bool, name string, notes string[], size float
//   Yard+Lid:              colour string, hinged bool
namespace engine::serial::testing {

inline constexpr std::string_view kCrateLibrary = "Crates, Version=1.2.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::uint8_t kCrate = 0, kPart = 1, kLid = 2;

schema::SchemaDescription crateDescription();
const schema::StreamSchema& crateSchema();

// The classes as a stream declares them, mapped from the description by the stream builder.
const ClassLayout& crateClass();
const ClassLayout& partClass();
const ClassLayout& lidClass();

// A stream's header and the crates' library (id 2).
StreamBuilder started();
// A stream of a default crate (root 1, library 2) with the given members set.
std::string crateStream(const std::map<std::string, Emit>& memberValues = {}, const Emit& afterRoot = {});

}  // namespace engine::serial::testing
