// Start-up: reads the command line, picks the face, loads the start-up scene and runs the loop.
#include <cstdio>
#include <string>
#include <vector>

#include "app/start/command_line.hpp"
#include "app/start/game_run.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/openal_backend.hpp"
#include "engine/core/background_work.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/desktop_loop.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/ui_system.hpp"
#include "frontend/scenes/scenes.hpp"
#include "frontend/startup/startup_scenes.hpp"

namespace {

// The run length when options.frames is negative; 0 is a real count and steps no frame.
constexpr long long kHeadlessFrames = 600;

// Logs the reason itself, so both callers only have to return 1.
bool prepare(engine::World& world, const app::Options& options) {
    std::string error;
    if (app::prepareRun(world, options, &error)) return true;
    engine::logError("The built-in content set can't be read: " + error);
    return false;
}

// Steps the world by a fixed kHeadlessStep instead of measured time, so the simulated time depends
// on the frame count alone and not on the machine's speed.
int runHeadless(const app::Options& options) {
    engine::World world;
    if (!prepare(world, options)) return 1;
    world.addSystem<engine::AudioSystem>();  // records what would play
    world.addSystem<engine::ui::UiSystem>(world);
    world.loadSceneNow(frontend::kStartScene);
    const long long frames = options.frames >= 0 ? options.frames : kHeadlessFrames;
    for (long long i = 0; i < frames; ++i) world.step(engine::World::kHeadlessStep);
    engine::logInfo("Ran " + engine::text::formatInt(frames) + " frames: " + app::runStanding(world));
    return 0;
}

// Returns 1 if the window, the content or the renderer fails, each before the first scene is
// loaded.
int runDesktop(const app::Options& options) {
    std::string error;
    auto window = engine::Window::open({}, &error);
    if (!window) {
        std::fprintf(stderr, "facility: cannot open a window (%s); --headless runs without one\n", error.c_str());
        return 1;
    }
    // Declared after the window so that it is destroyed before it: the renderer among its systems
    // was given a reference to that window.
    engine::World world;
    // Decoding and parsing off the frame must never stall one here.
    world.addSystem<engine::BackgroundWork>(engine::BackgroundWork::Delivery::WhenReady);
    if (!prepare(world, options)) return 1;
    auto& renderer = world.addSystem<engine::SceneRenderer>(*window);
    if (!renderer.ready()) {
        std::fprintf(stderr, "facility: cannot draw: %s\n", renderer.error().c_str());
        return 1;
    }
    world.addSystem<engine::AudioSystem>(engine::openSoundDevice());
    // After the renderer, so the widgets draw over the scene.
    world.addSystem<engine::ui::UiSystem>(world);
    // A player's start opens with the splash; the headless face goes straight to the content.
    world.loadSceneNow(frontend::kSplashScene);
    // The count is passed on as it stands, negative values included; the 600-frame default belongs
    // to the headless run.
    engine::DesktopLoop(world, *window).run(options.frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    // Skips argv[0], the program's own name, so the parser sees the arguments alone.
    const auto options = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::fprintf(stderr, "facility: %s\n%s", error.c_str(), app::kUsage);
        return 2;
    }
    // Answered before the data folder is touched, so asking for help works even where that folder
    // can't be prepared.
    if (options->help) {
        std::fputs(app::kUsage, stdout);
        return 0;
    }
    // Has to come before prepare, which would otherwise work on a folder other than the one asked
    // for.
    if (options->dataFolder) engine::DataFolder::set(*options->dataFolder);
    if (!engine::DataFolder::prepare(&error)) {
        std::fprintf(stderr, "facility: %s\n", error.c_str());
        return 2;
    }
    // From here a failure gives 1; a bad command line or data folder has already returned 2.
    return options->headless ? runHeadless(*options) : runDesktop(*options);
}
