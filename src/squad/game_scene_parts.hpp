#pragma once
#include "frontend/scenes/scenes.hpp"

namespace squad {

// What the squad puts into the game's scenes: the announcements' loudspeakers,
// which also keep the record of the squad's arrival.
void addSceneParts(frontend::SceneParts& parts);

}  // namespace squad
