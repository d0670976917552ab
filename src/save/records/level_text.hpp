#pragma once

#include <string>

#include "save/records/save_records.hpp"

namespace save {

// The record as readable text, one member per line in stream order, nested records and list
// entries indented below their member. Floats are printed in their shortest exact form, NaNs with
// their bits; strings are quoted with C-style escapes for quotes, backslashes and control bytes,
// and a run of null strings in a list or array takes one line, "[first..last] = null".
std::string levelToText(const LevelSaveable& level);

}  // namespace save
