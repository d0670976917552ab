#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

namespace fs = std::filesystem;

bool fileExists(const fs::path& path);
bool folderExists(const fs::path& path);
// Creates the folder and its parents; true when it exists afterwards.
bool createFolder(const fs::path& path);

// Names in the order the file system lists them (not sorted), as the game has
// always shown them.
std::vector<std::string> listFolders(const fs::path& folder);
// Files whose name ends with `extension` (".rt", ".sav"); an empty extension lists all.
std::vector<std::string> listFiles(const fs::path& folder, std::string_view extension = {});

struct ReadResult {
    std::optional<std::string> bytes;
    std::string error;  // set when bytes is empty
};
// Reads a whole file, refusing one larger than maxBytes.
ReadResult readFile(const fs::path& path, std::size_t maxBytes = 64u << 20);

// Writes through a temporary file in the same folder and renames it over the
// target, so a crash or a full disk never leaves a half-written file in its place.
bool writeFileAtomic(const fs::path& path, std::string_view bytes, std::string* error = nullptr);

bool removeFile(const fs::path& path);

// A name that may become one component of a path: not empty, not "." or "..",
// no separators, no control characters.
bool isSafeFileName(std::string_view name);

}  // namespace engine::files
