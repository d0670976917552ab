#pragma once
// The game's scenes from start-up to play: "GameStart" (the start-up again after
// a change of content set), "OriginalGame" (the built-in content set) or
// "ModGame" (a mod), "RoomsLoad" or "RoomsLoadMod", "MainMenu" and the
// generation scene "GRID_Generation".
#include <functional>
#include <string>

#include "engine/core/named_registry.hpp"

namespace engine {
class World;
}

namespace frontend {

inline constexpr const char* kStartScene = "OriginalGame";

// What a subsystem built after the front end puts into one of these scenes
// (the player's spawner, the creatures, the save code...).
struct ScenePart {
    std::string scene;
    std::function<void(engine::World&)> build;
};

// The parts later subsystems add, by a name of their own, on the world
// (world.findOrProvide<SceneParts>()); each scene builds its own objects, then
// its parts in the order they were added.
using SceneParts = engine::NamedRegistry<ScenePart>;

void registerScenes(engine::World& world);

}  // namespace frontend
