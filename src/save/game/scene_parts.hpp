#pragma once
#include "frontend/scenes/scenes.hpp"
#include "save/game/saved_members.hpp"

namespace save {

// The save component and the container of the objects a load re-creates, in the game scene.
void addSceneParts(frontend::SceneParts& parts);

}  // namespace save
