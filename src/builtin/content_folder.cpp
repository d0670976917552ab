/*
 * Finds the content folder by walking up from the program's path, unless an override names it.
 * contentFolder() gathers the environment variable and the running program's path, and
 * findContentFolder() searches from whatever path it is given.
 */
#include "builtin/content_folder.hpp"

#include <cstdlib>
#include <system_error>

namespace builtin {

namespace {

constexpr int kFoldersAbove = 3;

}  // namespace

std::optional<std::filesystem::path> findContentFolder(const std::filesystem::path& program,
                                                       std::string_view override, std::string* error) {
    if (!override.empty()) return std::filesystem::path(override);
    std::string looked;
    std::filesystem::path folder = program.parent_path();
    // For /opt/game/bin/run the folders tried are /opt/game/bin, /opt/game, /opt and /, four in
    // all because the count includes 0.
    for (int up = 0; up <= kFoldersAbove && !folder.empty(); ++up) {
        for (const std::filesystem::path& candidate : {folder / "content", folder / "share" / "facility"}) {
            // With an error code an unreadable candidate counts as absent instead of throwing.
            std::error_code ec;
            if (std::filesystem::is_directory(candidate / "assets", ec)) return candidate;
            looked += (looked.empty() ? "" : ", ") + candidate.string();
        }
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    if (error)
        *error = "no content folder beside " + program.string() + " (looked in " + looked +
                 "; FACILITY_CONTENT_DIR names one)";
    return std::nullopt;
}

std::optional<std::filesystem::path> contentFolder(std::string* error) {
    const char* override = std::getenv("FACILITY_CONTENT_DIR");
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A failed link read matters only without an override, which is returned before the program's
    // path is used.
    if (ec && !(override && *override)) {
        if (error) *error = "the program can't tell where it is: " + ec.message();
        return std::nullopt;
    }
    return findContentFolder(program, override ? override : "", error);
}

}  // namespace builtin
