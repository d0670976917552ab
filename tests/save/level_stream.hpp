#pragma once

#include <map>
#include <string>
#include <string_view>

#include "save/records/save_records.hpp"
#include "testkit/serial/stream_builder.hpp"

// The save records' classes as a stream declares them, taken from their visitMembers and mapped to
// wire codes by the stream builder, independently of the codec's own tables.
namespace save::testing {

using engine::serial::testing::ClassLayout;
using engine::serial::testing::Emit;
using engine::serial::testing::StreamBuilder;

inline constexpr std::string_view kGameLibrary = "Facility, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

template <class R>
const ClassLayout& classOf();

// A stream of a default LevelSaveable (root 1, library 2) with the given members set.
std::string levelStream(const std::map<std::string, Emit>& memberValues = {}, const Emit& afterRoot = {});

}  // namespace save::testing
