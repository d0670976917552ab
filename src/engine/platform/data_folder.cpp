#include "engine/platform/data_folder.hpp"

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path& current() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path defaultFolder() {
    if (const char* env = std::getenv("FACILITY_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "facility";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "facility";
    return std::filesystem::current_path() / "facility-data";
}

}  // namespace

const std::filesystem::path& DataFolder::path() {
    if (current().empty()) current() = defaultFolder();
    return current();
}

void DataFolder::set(std::filesystem::path folder) { current() = std::move(folder); }

void DataFolder::configure(std::vector<std::string>& args) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--data-dir") {
            set(args[i + 1]);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            return;
        }
    }
}

}  // namespace engine
