#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The app's data folder: saves, mods, rooms, templates and the settings store
// live below it. Chosen, in order, by `--data-dir PATH`, the environment
// variable FACILITY_DATA_DIR, then $XDG_DATA_HOME/facility or ~/.local/share/facility.
class DataFolder {
public:
    static const std::filesystem::path& path();
    // A folder the player named; an empty path goes back to the default.
    static void set(std::filesystem::path folder);
    // Makes the folder ready at start, so a wrong choice is refused then rather
    // than when the first save is lost: creates it when missing (a named folder only
    // inside one that exists, the default with its parents); false, with the reason,
    // when it can't be made, is not a folder or files can't be written in it. Removes
    // what writes killed midway left below it (files::removeStaleTemporaries).
    static bool prepare(std::string* error);
};

}  // namespace engine
