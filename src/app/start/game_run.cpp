#include "app/start/game_run.hpp"

#include "app/setup/game_setup.hpp"
#include "app/start/command_line.hpp"
#include "engine/core/world.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/render_services.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/scenes/scripted_start.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "world/room_templates.hpp"

namespace app {

bool prepareRun(engine::World& world, const Options& options, std::string* error) {
    if (!useBuiltinContent(world, true, error)) return false;
    engine::addRenderServices(world);
    setUpGame(world);
    // Seeded here and not in the engine, so that tests keep the fixed start
    // they pin their results on.
    world.random().seed(engine::entropySeed());
    // A seed on the command line reproduces a run: a new game with that seed
    // starts by itself, and headless runs also tap through the loading screen.
    if (options.seed) frontend::addScriptedStart(world, engine::text::formatInt(*options.seed), options.headless);
    return true;
}

namespace {

std::string statusOf(const frontend::ZEVLoading& screen) {
    const auto i = static_cast<std::size_t>(frontend::ZEVLoading::kStatus);
    const engine::GameObject* o = i < screen.ZEVObjects.size() ? screen.ZEVObjects[i].get() : nullptr;
    const auto* text = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : std::string();
}

}  // namespace

std::string runStanding(const engine::World& world) {
    std::string line = "scene " + (world.sceneName().empty() ? std::string("none") : world.sceneName());
    const auto* screen = world.findObjectOfType<frontend::ZEVLoading>(true);
    const auto* hub = world.findObjectOfType<world::RoomTemplates>(true);
    if (!screen || !hub) return line;
    const std::string seed = ", seed " + engine::text::formatInt(hub->GeneratorSeed);
    if (screen->failed()) return line + ", the game couldn't be started (\"" + statusOf(*screen) + "\")" + seed;
    if (screen->gameObject().activeInHierarchy()) {
        if (screen->WaitForPlayer) return line + ", waiting for a tap to start play" + seed;
        return line + ", loading (\"" + statusOf(*screen) + "\")" + seed;
    }
    return line + ", in play" + seed + ", the player " +
           (hub->roomName.empty() ? std::string("in no room yet") : "in room " + hub->roomName);
}

}  // namespace app
