#pragma once
// What both faces do to start the game in a world, and the line a run ends with.
#include <string>

namespace engine {
class World;
}

namespace app {

struct Options;

// Gives the world the built-in content, the render services and the scene
// chain, seeds its generator from the operating system (so a game without a
// seed gets a facility of its own), and, when the command line gave a seed,
// starts that new game by itself. False, with the reason, when the built-in
// content can't be read.
bool prepareRun(engine::World& world, const Options& options, std::string* error);

// Where a run stands, in one line: the scene and, in the generation scene, the
// loading screen's state or play, the map seed and the player's room.
std::string runStanding(const engine::World& world);

}  // namespace app
