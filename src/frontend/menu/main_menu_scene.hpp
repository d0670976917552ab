#pragma once

namespace engine {
class World;
}

namespace frontend {

// The main menu: for now its new-game window (save name, map seed, start).
void buildMainMenu(engine::World& world);

}  // namespace frontend
