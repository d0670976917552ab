#pragma once
// Asset bundles: zip archives whose entry names are asset paths
// ("Assets/SFX/Door/DoorOpen1.mp3"). Any zip tool can make one. Entries are
// read into memory by name and never extracted to disk.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/files.hpp"

struct zip;

namespace engine {

// A name is read only when it is a relative path that stays inside the
// bundle: no "..", no leading "/", no backslashes, no control characters.
bool isSafeBundleEntryName(std::string_view name);

class Bundle {
public:
    // Bundles come from downloads: a claimed size above this is refused before anything is allocated.
    static constexpr std::size_t kMaxEntryBytes = std::size_t{64} << 20;
    static constexpr std::size_t kMaxEntries = 65536;

    struct OpenResult {
        std::unique_ptr<Bundle> bundle;
        std::string error;  // set when bundle is null
    };
    // Opens for reading. A file that is not a zip archive, or a damaged one,
    // gives an error. Nothing is logged, so a bundle may be opened on any thread.
    static OpenResult open(const std::filesystem::path& file);

    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // Readable entries in archive order; folders and unsafe names are left out.
    const std::vector<std::string>& entryNames() const { return names_; }
    bool contains(std::string_view name) const;
    // Lines for the log about entries left out for their unsafe names: the
    // first few by name, the rest counted, so a bundle of thousands of them
    // costs the log a few lines.
    const std::vector<std::string>& refusedEntries() const { return refused_; }
    static constexpr std::size_t kMaxRefusalsTold = 16;
    // The entry's bytes, refusing an entry whose uncompressed size is above maxBytes.
    files::ReadResult read(std::string_view name, std::size_t maxBytes = kMaxEntryBytes) const;

private:
    Bundle(std::filesystem::path file, zip* archive);

    std::filesystem::path file_;
    zip* archive_;
    std::vector<std::string> names_;
    std::vector<std::string> refused_;
    std::unordered_map<std::string, std::uint64_t> indexByName_;
};

// Builds a bundle; libzip writes a temporary file beside the target and
// renames it on commit, so a failed pack never leaves half an archive.
class BundleWriter {
public:
    BundleWriter() = default;
    // Queues an entry; nothing is read or written before commit.
    void addFile(std::string entryName, std::filesystem::path source);
    void addBytes(std::string entryName, std::string bytes);
    bool commit(const std::filesystem::path& target, std::string* error = nullptr) const;

private:
    struct Entry {
        std::string name;
        std::filesystem::path source;  // empty: bytes
        std::string bytes;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
