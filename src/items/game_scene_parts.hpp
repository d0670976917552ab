#pragma once
#include <memory>
#include <vector>

#include "frontend/scenes/scenes.hpp"
#include "items/api/drink_cups.hpp"

namespace items {

// The drinks the game knows, in their fixed order; provided on the world by
// whoever holds the content set, handed to the hub of each game.
struct DrinkList {
    std::vector<std::shared_ptr<ZEV294CupsType>> drinks;
};

// What the inventory puts into the game's scenes: its screen on the play
// screen, the drinks on the hub and the two starting documents the loading
// screen hands over.
void addSceneParts(frontend::SceneParts& parts);

}  // namespace items
