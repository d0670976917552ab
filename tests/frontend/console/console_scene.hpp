#pragma once
// The game scene as the console's commands see it: the hub with the console's
// lists beside it, the player with stand-ins for its health and stamina and its
// distance culling, and an interpreter over the front end's console words.
#include <memory>
#include <string>
#include <vector>

#include "customrooms/api/level_object_service.hpp"
#include "frontend/console/console_interpreter.hpp"
#include "frontend/console/console_state.hpp"
#include "frontend/console/console_words.hpp"
#include "testkit/world/world_scene.hpp"
#include "world/culling/enable_disable.hpp"

namespace consoletest {

using Lines = std::vector<std::string>;

inline frontend::ConsoleCommands frontendWords() {
    namespace console = frontend::console;
    frontend::ConsoleCommands commands;
    std::vector<frontend::ConsoleWord> words{
        console::teleport(), console::godmode(), console::infinitestamina(), console::stopsound(), console::heal(),
        console::kill(),     console::injure(),  console::itemlist(),        console::npclist(),   console::unlockachievements(),
        console::help(),     console::remdoors(), console::remth(),          console::remrooms()};
    for (auto& w : words) commands.add(w.name, w.value);
    return commands;
}

struct ConsoleScene {
    worldtest::Scene s;
    frontend::ConsoleState* state = nullptr;
    world::Enable_Disable* culling = nullptr;
    std::unique_ptr<frontend::ConsoleInterpreter> console;

    ConsoleScene() {
        s.addHub();
        s.addPlayer({0, 1, 0});
        state = &s.hub->gameObject().addComponent<frontend::ConsoleState>();
        culling = &s.player.object->addComponent<world::Enable_Disable>();
        culling->setEnabled(false);  // no timed passes: only the ones commands ask for
        console = std::make_unique<frontend::ConsoleInterpreter>(s.world, frontendWords());
    }

    // What the line printed after its echo.
    Lines run(const std::string& line) {
        Lines printed;
        const auto id = console->SubscribeLogChanged([&](const Lines& lines) { printed.push_back(lines.back()); });
        console->RunCommandLine(line);
        console->UnsubscribeLogChanged(id);
        printed.erase(printed.begin());
        return printed;
    }

    // A placed room: its root tagged with its name and carrying its identity.
    engine::GameObject& room(const std::string& name, engine::Vec3 at) {
        auto& o = s.world.createObject(name);
        o.setTag(name);
        o.transform().setPosition(at);
        o.addComponent<testkit::FakeLevelObject>().room = true;
        return o;
    }
    engine::Vec3 playerAt() const { return s.player.object->transform().position(); }
};

}  // namespace consoletest
