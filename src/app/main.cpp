// Start-up: picks the face, loads the start-up scene and runs the loop.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/text.hpp"

namespace {

struct Options {
    bool headless = false;
    long long frames = -1;  // -1: until the game quits
    long long seed = 0;
};

bool parseOptions(std::vector<std::string> args, Options& out) {
    engine::DataFolder::configure(args);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto number = [&](long long& target) {
            if (i + 1 >= args.size()) return false;
            auto v = engine::text::parseInt(args[++i]);
            if (!v) return false;
            target = *v;
            return true;
        };
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames") {
            if (!number(out.frames) || out.frames < 0) return false;
        } else if (a == "--seed") {
            if (!number(out.seed)) return false;
        } else {
            std::fprintf(stderr, "facility: unknown option %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

// Placeholder start-up scene until the front end is built: an empty facility hall.
void buildStartupScene(engine::World& world) {
    auto& hall = world.createObject("StartupHall");
    hall.setTag("Respawn");
    engine::logInfo("Facility start-up scene ready");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::fprintf(stderr, "usage: facility [--headless] [--frames N] [--seed N] [--data-dir PATH]\n");
        return 2;
    }
    engine::World world;
    world.random().seed(static_cast<std::uint64_t>(options.seed));
    world.registerScene("Startup", buildStartupScene);
    world.loadSceneNow("Startup");
    long long frames = options.frames >= 0 ? options.frames : 600;
    for (long long i = 0; i < frames; ++i) world.step(engine::World::kHeadlessStep);
    engine::logInfo("Ran " + engine::text::formatInt(frames) + " frames");
    return 0;
}
