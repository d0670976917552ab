#pragma once

#include <string>
#include <string_view>

#include "engine/serial/format_error.hpp"
#include "save/records/save_records.hpp"

// A saved game or map-editor template file is one LevelSaveable written as an MS-NRBF stream,
// laid out exactly as .NET's BinaryFormatter lays out the same record graph. Streams are held in
// std::string, as the file functions of engine/platform read and write them.
namespace save {

using engine::serial::FormatError;

// The stream of one record. Throws FormatError for a record the reader would refuse: a string that
// is not UTF-8, or a string, list, array or object count over the caps of stream_limits.hpp.
std::string writeLevel(const LevelSaveable& level);

// The record of one stream. Throws FormatError for anything but a well-formed stream whose root
// is a LevelSaveable; allocations are bounded by the caps of stream_limits.hpp. The error's
// message is for logs and tools: players are shown "Save file is broken" instead.
LevelSaveable readLevel(std::string_view stream);

}  // namespace save
