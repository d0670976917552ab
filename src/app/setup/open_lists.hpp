#pragma once
// The open lists the composition root fills: what later subsystems add to the
// registries of earlier ones, so that no earlier subsystem names their types.
#include "builtin/description_builders.hpp"

namespace engine {
class World;
}

namespace app {

// The world's culling kinds, console commands and scene parts for the real game.
void fillOpenLists(engine::World& world);

// The kinds of description the built-in set is built from, in catalogue order.
builtin::DescriptionBuilders descriptionBuilders();

}  // namespace app
