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

// A new, empty file open for writing beside `target`, named
// "<target>.tmp-<process id>-<random>". It is made exclusively: never through
// a link planted under that name, never over a file already there.
struct TemporaryFile {
    int fd = -1;
    fs::path path;
};
std::optional<TemporaryFile> createTemporaryBeside(const fs::path& target, std::string* error = nullptr);
// Opens a new file for writing, refusing a name that is taken, by a file or by a
// link (dangling or not). The descriptor, or none with errno set.
std::optional<int> createExclusive(const fs::path& path);

// Renames a finished temporary file over its target, then flushes the folder so
// the rename itself survives a power cut. On failure the temporary is removed.
bool replaceWithTemporary(const fs::path& temporary, const fs::path& target, std::string* error = nullptr);

// Removes, below `folder`, the temporary files of writes that never finished:
// those of processes that no longer run, and any with this process's id (it
// has not begun a write yet when this runs at start). Returns how many went.
std::size_t removeStaleTemporaries(const fs::path& folder);

bool removeFile(const fs::path& path);

// A name that may become one component of a path: not empty, not "." or "..",
// no separators, no control characters.
bool isSafeFileName(std::string_view name);

}  // namespace engine::files
