#pragma once
// The autoplayer's command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "endings.hpp"

namespace autoplay {

struct Options {
    int seed = 0;  // typed into the menu's seed field
    Ending ending = Ending::GateA;
    bool intro = false;  // "Play the intro" on
    std::optional<std::filesystem::path> dataFolder;  // none: a fresh folder of the run's own
    long long maxFrames = 180000;  // one hour of play at the fixed step
};

extern const char* const kUsage;

// None, with the option that is wrong and why, for anything it can't take.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error);

}  // namespace autoplay
