#pragma once
#include <vector>

#include "frontend/loading/zev_loading_screen_data.hpp"

namespace frontend {

// The slides the built-in loading screen shows.
std::vector<ZEVLoadingScreenData> builtinLoadingEntries();

}  // namespace frontend
