// The libraries link one way (engine layers lowest first, then the subsystems
// in their order of building), so an include may only point the same way; a
// later subsystem is reached through its api/ folder alone. The orders are read
// from the build files, so the check follows them as subsystems land.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path sourceDir() { return fs::path(std::getenv("FACILITY_SOURCE_DIR")) / "src"; }

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names listed by `foreach(<variable> a b c ...)` in a build file.
std::vector<std::string> orderIn(const fs::path& buildFile, const std::string& variable) {
    const std::regex loop("foreach\\(" + variable + "\\s+([^)]*)\\)");
    std::smatch found;
    const std::string text = readAll(buildFile);
    if (!std::regex_search(text, found, loop)) return {};
    std::vector<std::string> names;
    std::istringstream words(found[1].str());
    for (std::string word; words >> word;) names.push_back(word);
    return names;
}

struct Layers {
    std::vector<std::string> engine, subsystems;

    // Where a path below src/ stands: engine layers first, then subsystems; -1 for what neither names.
    int rank(const std::string& path) const {
        const auto slash = path.find('/');
        if (slash == std::string::npos) return -1;
        const std::string top = path.substr(0, slash);
        if (top == "engine") {
            const auto next = path.find('/', slash + 1);
            const std::string part = path.substr(slash + 1, next - slash - 1);
            for (std::size_t i = 0; i < engine.size(); ++i)
                if (engine[i] == part) return static_cast<int>(i);
            return -1;
        }
        for (std::size_t i = 0; i < subsystems.size(); ++i)
            if (subsystems[i] == top) return static_cast<int>(engine.size() + i);
        return -1;
    }
};

bool isOwnerInterface(const std::string& include) {
    const auto slash = include.find('/');
    return slash != std::string::npos && include.compare(slash, 5, "/api/") == 0 && include.rfind("engine/", 0) != 0;
}

std::vector<std::string> backwardIncludes(const Layers& layers) {
    std::vector<std::string> found;
    const std::regex include("#include \"([^\"]+)\"");
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir())) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".hpp") continue;
        const std::string self = fs::relative(entry.path(), sourceDir()).generic_string();
        const int own = layers.rank(self);
        const std::string text = readAll(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it) {
            const std::string target = (*it)[1].str();
            if (isOwnerInterface(target)) continue;
            const int theirs = layers.rank(target);
            if (own >= 0 && theirs > own) found.push_back(self + " includes " + target);
        }
    }
    return found;
}

TEST(Layout, IncludesPointOnlyToEarlierLayersOrToAnOwnersInterface) {
    Layers layers{orderIn(sourceDir() / "engine" / "CMakeLists.txt", "part"),
                  orderIn(sourceDir() / "CMakeLists.txt", "subsystem")};
    ASSERT_FALSE(layers.engine.empty());
    ASSERT_FALSE(layers.subsystems.empty());
    layers.subsystems.push_back("app");  // the composition root and main() sit above everything
    EXPECT_EQ(backwardIncludes(layers), std::vector<std::string>{});
}

}  // namespace
