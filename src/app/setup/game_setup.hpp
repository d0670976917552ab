#pragma once
// The game's composition root: what a world needs to run the real game (the
// built-in content, the open lists the subsystems fill for one another, the
// scene chain). The app and the end-to-end tests both start a game through it.
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/template.hpp"

namespace builtin {
class BuiltinSet;
}
namespace engine {
class World;
}

namespace app {

// The built-in player with the player's behaviours on its eyes' chain, and
// the pictures of the blood drops it leaves.
engine::TemplatePtr playerWithBehaviours(const engine::TemplatePtr& builtinPlayer, std::vector<engine::SpritePtr> bloodDrops);

// The built-in set, read once per program (with or without its generated clips
// and pictures); null, with the reason, when it can't be read.
const builtin::BuiltinSet* builtinSet(bool withAssets, std::string* error);

// Provides the world's built-in content (its clips, pictures and templates).
// False, with the reason, when the set can't be read.
bool useBuiltinContent(engine::World& world, bool withAssets, std::string* error);

// Wires a world for the real game: the open lists later subsystems fill
// (culling kinds, scene parts), the ports its scenes fill for one another, and
// the start-up chain of scenes.
void setUpGame(engine::World& world);

}  // namespace app
