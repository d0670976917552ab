#include "engine/platform/data_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

// The folder, and whether the player named it (--data-dir, FACILITY_DATA_DIR) rather than
// it being the default.
struct Choice {
    std::filesystem::path folder;
    bool named = false;
};

Choice& current() {
    static Choice choice;
    return choice;
}

Choice defaultFolder() {
    if (const char* env = std::getenv("FACILITY_DATA_DIR"); env && *env) return {env, true};
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return {std::filesystem::path(xdg) / "facility"};
    if (const char* home = std::getenv("HOME"); home && *home)
        return {std::filesystem::path(home) / ".local" / "share" / "facility"};
    return {std::filesystem::current_path() / "facility-data"};
}

}  // namespace

const std::filesystem::path& DataFolder::path() {
    if (current().folder.empty()) current() = defaultFolder();
    return current().folder;
}

void DataFolder::set(std::filesystem::path folder) { current() = {std::move(folder), true}; }

bool DataFolder::prepare(std::string* error) {
    const std::filesystem::path& folder = path();
    auto fail = [&](const std::string& why) {
        if (error) *error = "the data folder " + folder.string() + " " + why;
        return false;
    };
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) return fail("is not a folder");
    if (!std::filesystem::exists(status)) {
        // A named folder is made only inside one that exists, so a mistyped path is refused rather
        // than built; the default's parents are standard folders a new user may not have yet.
        const bool named = current().named;
        if (!(named ? std::filesystem::create_directory(folder, ec) : std::filesystem::create_directories(folder, ec)))
            return fail(named && ec == std::errc::no_such_file_or_directory
                            ? "can't be made: the folder it would be in does not exist"
                            : "can't be made: " + ec.message());
    }
    // Permission bits don't tell (a read-only disk, or root who passes them):
    // only a file really made there does.
    const std::filesystem::path probe = folder / (".write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return fail(std::string("can't be written: ") + std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    if (std::size_t removed = files::removeStaleTemporaries(folder))
        logInfo("Removed " + std::to_string(removed) + " temporary files of unfinished writes from " + folder.string());
    return true;
}

}  // namespace engine
