#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace frontend {

// The template with every placeholder replaced by its value in one pass, so a
// value that happens to hold a placeholder (a save named "MAPSEED") stays as
// it is. Where two placeholders start at one place the earlier listed wins.
std::string fillPlaceholders(std::string_view text, const std::vector<std::pair<std::string_view, std::string>>& values);

}  // namespace frontend
