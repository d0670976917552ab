// autoplay: plays a new game through the menu, the keys and the mouse to the
// asked ending and says how far it came.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "autoplayer.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/settings.hpp"
#include "engine/platform/text.hpp"

namespace fs = std::filesystem;

namespace {

// A folder no earlier run has touched, so that no old save or setting changes the run.
fs::path freshFolder(const autoplay::Options& options) {
    const fs::path base = fs::temp_directory_path();
    const std::string stem = "autoplay-" + engine::text::formatInt(options.seed) + "-" +
                             std::string(autoplay::endingName(options.ending));
    for (int n = 0;; ++n) {
        fs::path candidate = base / (stem + "-" + engine::text::formatInt(n));
        std::error_code error;
        if (fs::create_directory(candidate, error)) return candidate;
        if (error) return {};
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = autoplay::parseOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::fprintf(stderr, "autoplay: %s\n%s", error.c_str(), autoplay::kUsage);
        return 2;
    }
    const fs::path folder = options->dataFolder ? *options->dataFolder : freshFolder(*options);
    if (folder.empty()) {
        std::fprintf(stderr, "autoplay: no folder of its own could be made in %s\n", fs::temp_directory_path().c_str());
        return 2;
    }
    engine::DataFolder::set(folder);
    engine::Settings::resetGlobal(folder / "settings.json");
    if (!engine::DataFolder::prepare(&error)) {
        std::fprintf(stderr, "autoplay: %s\n", error.c_str());
        return 2;
    }
    int code = 1;
    {
        // The game's own log would bury the trace.
        engine::QuietStderr quiet;
        engine::World world;
        if (!autoplay::setUpWorld(world, &error)) {
            std::fprintf(stderr, "autoplay: the built-in content set can't be read: %s\n", error.c_str());
            return 2;
        }
        code = autoplay::Autoplayer(world, *options, std::cout).run().reached ? 0 : 1;
    }
    if (!options->dataFolder) fs::remove_all(folder);
    return code;
}
