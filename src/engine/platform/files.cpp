/*
 * File helpers that report trouble through return values, using the error_code forms of
 * std::filesystem. Atomic writing is a chain: create an exclusive temporary file beside the
 * target, write and flush it, rename it over the target, then flush the folder. The temporary's
 * name carries the process id, which removeStaleTemporaries() later reads back to decide whether
 * the writer is gone. Code that makes names and code that parses them share kTemporaryMark and
 * kRandomDigits, so they must change together.
 */
#include "engine/platform/files.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine::files {

bool fileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool folderExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool createFolder(const fs::path& path) {
    std::error_code ec;
    // The result is ignored because create_directories() also returns false when the folder was
    // already there; the check below decides.
    fs::create_directories(path, ec);
    return folderExists(path);
}

std::vector<std::string> listFolders(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    // An error while opening or advancing ends the walk, and the names found so far are returned.
    // A missing folder thus gives an empty list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_directory(typeEc)) out.push_back(it->path().filename().string());
    }
    return out;
}

std::vector<std::string> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so that an entry whose type can't be read is skipped without
        // ending the loop.
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        std::string name = it->path().filename().string();
        // The length is tested first so that the subtraction can't wrap. For "a.sav" and ".sav"
        // the comparison starts at 5 - 4 = 1.
        if (extension.empty() || (name.size() >= extension.size() &&
                                  name.compare(name.size() - extension.size(), extension.size(), extension) == 0))
            out.push_back(std::move(name));
    }
    return out;
}

ReadResult readFile(const fs::path& path, std::size_t maxBytes) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) return {std::nullopt, "cannot read " + path.string() + ": " + ec.message()};
    if (size > maxBytes) return {std::nullopt, path.string() + " is larger than " + std::to_string(maxBytes) + " bytes"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, "cannot open " + path.string()};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // Catches a file that shrank after its size was taken.
    if (static_cast<std::size_t>(in.gcount()) != size) return {std::nullopt, "short read of " + path.string()};
    return {std::move(bytes), {}};
}

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kRandomDigits = 16;

// Turns 8 random bytes into 16 digits, high half first: 0x3f becomes "3f". An empty result means
// the system gave no randomness, and the caller then stops trying.
std::string randomHex() {
    unsigned char raw[kRandomDigits / 2];
    if (::getentropy(raw, sizeof raw) != 0) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : raw) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::string errnoText() { return std::strerror(errno); }

// The process id in a name made by createTemporaryBeside, or none for any other name.
std::optional<long> temporaryOwner(std::string_view name) {
    // The last mark counts, since the target's own name may contain one too. A mark at position 0
    // would leave no target name.
    std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    std::string_view rest = name.substr(mark + kTemporaryMark.size());
    std::size_t dash = rest.find('-');
    // For "a.sav.tmp-42-0123456789abcdef" the rest has 19 characters and the dash is at 2, which
    // leaves 19 - 2 - 1 = 16 random digits.
    if (dash == 0 || dash == std::string_view::npos || rest.size() - dash - 1 != kRandomDigits) return std::nullopt;
    for (char c : rest.substr(dash + 1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    long pid = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    // The number must fill everything before the dash, so "42x" is refused. Zero and negative ids
    // are refused because kill() takes them to mean groups of processes.
    if (ec != std::errc() || end != rest.data() + dash || pid <= 0) return std::nullopt;
    return pid;
}

bool processGone(long pid) {
    // A file with our own id is taken as left by an earlier process that had the same number, so
    // this holds only before this process starts writing.
    if (pid == static_cast<long>(::getpid())) return true;
    // Signal 0 delivers nothing and only tests for existence. A failure with EPERM means the
    // process runs under another user, so only ESRCH counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool syncFolder(const fs::path& folder) {
    // A target without a folder part has an empty parent path, which stands for the current
    // folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // An interrupted write is repeated; a write that takes only part of the bytes continues
        // with the remainder. A return of 0 counts as failure, or the loop might never end.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::optional<int> createExclusive(const fs::path& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return std::nullopt;
    return fd;
}

std::optional<TemporaryFile> createTemporaryBeside(const fs::path& target, std::string* error) {
    // A clash with a name already there (planted or not) just draws another name.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string random = randomHex();
        if (random.empty()) break;
        fs::path path = target;
        path += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + random;
        if (auto fd = createExclusive(path)) return TemporaryFile{*fd, std::move(path)};
        // Only a taken name is worth another try; any other error would come back with the next
        // name as well.
        if (errno != EEXIST) {
            if (error) *error = "cannot create " + path.string() + ": " + errnoText();
            return std::nullopt;
        }
    }
    if (error) *error = "cannot create a temporary file beside " + target.string();
    return std::nullopt;
}

bool replaceWithTemporary(const fs::path& temporary, const fs::path& target, std::string* error) {
    std::error_code ec;
    // The rename replaces the target in one step only within one file system, which is why the
    // temporary is made beside the target.
    fs::rename(temporary, target, ec);
    if (ec) {
        // Read before the removal below, which resets it.
        std::string why = ec.message();
        fs::remove(temporary, ec);
        if (error) *error = "cannot replace " + target.string() + ": " + why;
        return false;
    }
    // At this point the target already has its new content, so false here means that the change
    // may not survive a power cut, not that the old file is still in place.
    if (!syncFolder(target.parent_path())) {
        if (error) *error = "replaced " + target.string() + " but cannot flush its folder: " + errnoText();
        return false;
    }
    return true;
}

bool writeFileAtomic(const fs::path& path, std::string_view bytes, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (path.has_parent_path() && !createFolder(path.parent_path()))
        return fail("cannot create folder " + path.parent_path().string());
    std::string why;
    auto temp = createTemporaryBeside(path, &why);
    if (!temp) return fail(why);
    bool ok = writeAll(temp->fd, bytes);
    // The data must reach the disk before the rename, or a crash could leave the new name pointing
    // at incomplete content.
    ok = ok && ::fsync(temp->fd) == 0;
    if (!ok) why = errnoText();
    // close() stands first in the expression so that the descriptor is released even after a
    // failed write.
    ok = ::close(temp->fd) == 0 && ok;
    if (!ok) {
        std::error_code ec;
        fs::remove(temp->path, ec);
        return fail("cannot write " + temp->path.string() + (why.empty() ? "" : ": " + why));
    }
    return replaceWithTemporary(temp->path, path, error);
}

std::size_t removeStaleTemporaries(const fs::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        // is_regular_file() follows links, so links are tested for separately and left alone.
        if (!it->is_regular_file(typeEc) || it->is_symlink(typeEc)) continue;
        auto owner = temporaryOwner(it->path().filename().string());
        if (!owner || !processGone(*owner)) continue;
        std::error_code removeEc;
        if (fs::remove(it->path(), removeEc)) ++removed;
    }
    return removed;
}

bool removeFile(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool isSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace engine::files
