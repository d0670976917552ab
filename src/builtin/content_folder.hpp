#pragma once
// Where the generated clips and pictures and the copy of the descriptions
// ("assets/" inside it) are: found from the program's own place, so a build
// moved to another folder or installed elsewhere still finds its content.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace builtin {

// The content folder of the program at `program`: `override` when it is not
// empty (FACILITY_CONTENT_DIR); else the first folder holding descriptions
// among "content" (where a build puts it) and "share/facility" (where an
// install puts it) in the program's folder and the three folders above it.
// None, with the places looked at, when there is none.
std::optional<std::filesystem::path> findContentFolder(const std::filesystem::path& program,
                                                       std::string_view override, std::string* error);

// The same for the running program and the environment.
std::optional<std::filesystem::path> contentFolder(std::string* error);

}  // namespace builtin
