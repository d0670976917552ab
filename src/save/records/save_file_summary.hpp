#pragma once
#include <string_view>

#include "save/api/saved_games.hpp"

namespace save {

// How the bytes of one save file read: a record of the save version is usable
// (with its save time), a record of another version is not, and anything the
// reader refuses is broken.
SaveFileSummary summarizeSaveStream(std::string_view stream);

}  // namespace save
