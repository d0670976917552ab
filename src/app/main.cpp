// Start-up: picks the face, loads the start-up scene and runs the loop.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/desktop_loop.hpp"
#include "engine/render/render_services.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/window.hpp"
#include "app/setup/game_setup.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/openal_backend.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"
#include "frontend/scenes/scenes.hpp"
#include "frontend/scenes/scripted_start.hpp"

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

// False when the built-in content can't be read: there would be no rooms to play.
bool prepareWorld(engine::World& world, const Options& options) {
    std::string error;
    if (!app::useBuiltinContent(world, true, &error)) {
        engine::logError("The built-in content set can't be read: " + error);
        return false;
    }
    engine::addRenderServices(world);
    app::registerGameScenes(world);
    // A seed on the command line reproduces a run: a new game with that seed
    // starts by itself, and headless runs also tap through the loading screen.
    if (options.seed != 0) frontend::addScriptedStart(world, engine::text::formatInt(options.seed), options.headless);
    return true;
}

int runHeadless(const Options& options) {
    engine::World world;
    if (!prepareWorld(world, options)) return 1;
    world.addSystem<engine::AudioSystem>();  // records what would play
    world.addSystem<engine::ui::UiSystem>(world);
    world.loadSceneNow(frontend::kStartScene);
    long long frames = options.frames >= 0 ? options.frames : 600;
    for (long long i = 0; i < frames; ++i) world.step(engine::World::kHeadlessStep);
    engine::logInfo("Ran " + engine::text::formatInt(frames) + " frames");
    return 0;
}

int runDesktop(const Options& options) {
    std::string error;
    auto window = engine::Window::open({}, &error);
    if (!window) {
        std::fprintf(stderr, "facility: cannot open a window (%s); --headless runs without one\n", error.c_str());
        return 1;
    }
    engine::World world;
    if (!prepareWorld(world, options)) return 1;
    auto& renderer = world.addSystem<engine::SceneRenderer>(*window);
    if (!renderer.ready()) {
        std::fprintf(stderr, "facility: cannot draw: %s\n", renderer.error().c_str());
        return 1;
    }
    world.addSystem<engine::AudioSystem>(engine::openSoundDevice());
    // After the renderer, so the widgets draw over the scene.
    world.addSystem<engine::ui::UiSystem>(world);
    world.loadSceneNow(frontend::kStartScene);
    engine::DesktopLoop(world, *window).run(options.frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::fprintf(stderr, "usage: facility [--headless] [--frames N] [--seed N] [--data-dir PATH]\n");
        return 2;
    }
    return options.headless ? runHeadless(options) : runDesktop(options);
}
