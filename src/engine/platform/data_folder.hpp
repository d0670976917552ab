#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The app's data folder: saves, mods, rooms, templates and the settings store
// live below it. Chosen, in order, by `--data-dir PATH`, the environment
// variable FACILITY_DATA_DIR, then $XDG_DATA_HOME/facility or ~/.local/share/facility.
class DataFolder {
public:
    static const std::filesystem::path& path();
    static void set(std::filesystem::path folder);
    // Reads `--data-dir` from the command line (and removes it from args).
    static void configure(std::vector<std::string>& args);
};

}  // namespace engine
