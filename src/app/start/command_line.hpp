#pragma once
// The game's command line: what it may say and what each option means.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    long long frames = -1;    // -1: until the game quits (a fixed number headless)
    std::optional<int> seed;  // a new game with this map seed starts by itself
    std::optional<std::filesystem::path> dataFolder;
};

// The usage text --help prints.
extern const char* const kUsage;

// Reads the arguments after the program's name. None, with the option that is
// wrong and why, for anything it can't take.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string* error);

}  // namespace app
