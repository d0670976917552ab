#pragma once
#include <string>
#include <vector>

namespace content {

// The pictures a mod's graphics bundle may replace, in load order, below
// "Assets/" and with their extensions. A picture at any other path is never read.
const std::vector<std::string>& modTexturePaths();

}  // namespace content
