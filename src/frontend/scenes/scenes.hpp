#pragma once
// The game's scenes from start-up to play: "OriginalGame" (the built-in content
// set), "RoomsLoad", "MainMenu" and the generation scene "GRID_Generation".
#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace frontend {

inline constexpr const char* kStartScene = "OriginalGame";

// What a subsystem built after the front end puts into one of these scenes
// (the player's spawner, the creatures, the save code...), added after the
// scene's own objects, in the order given.
struct ScenePart {
    std::string scene;
    std::function<void(engine::World&)> build;
};

void registerScenes(engine::World& world, std::vector<ScenePart> parts = {});

}  // namespace frontend
