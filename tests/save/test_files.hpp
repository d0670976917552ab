#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace save::testing {

// tests/save/golden/<name>: the streams .NET's BinaryFormatter wrote, and the expected
// printer text.
std::filesystem::path goldenPath(const std::string& name);
std::filesystem::path testSourceDir();
std::filesystem::path testBuildDir();

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, std::string_view bytes);

// Where two byte strings first differ, for readable failures ("equal" when they do not).
std::string firstDifference(std::string_view expected, std::string_view actual);

}  // namespace save::testing
