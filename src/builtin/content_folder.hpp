#pragma once
#include <filesystem>

namespace builtin {

// Where the build put the generated clips and pictures and its copy of the
// descriptions ("assets/" inside it).
std::filesystem::path defaultContentFolder();

}  // namespace builtin
