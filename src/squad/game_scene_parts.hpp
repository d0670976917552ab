#pragma once
#include "frontend/scenes/scenes.hpp"

namespace squad {

// The catalogue's squad: several soldiers, dormant until the squad arrives.
inline constexpr const char* kSquadTemplate = "MTFs";

// What the squad puts into the game's scenes: the announcements' loudspeakers,
// which also keep the record of the squad's arrival, and the squad the
// level-start spawner places.
void addSceneParts(frontend::SceneParts& parts);

}  // namespace squad
