/*
 * Finds the front end's objects for a mod run by looking up one component type for each, and
 * returns plain pointers into the world.
 */
#include "frontend/menu/menu_mod_run.hpp"

#include "engine/core/world.hpp"
#include "frontend/achievements/game_services.hpp"
#include "frontend/menu/game_start.hpp"

namespace frontend {

std::vector<engine::GameObject*> MenuModRun::replacedObjects(engine::World& world) const {
    std::vector<engine::GameObject*> out;
    if (auto* services = world.findObjectOfType<GameServices>(true)) out.push_back(&services->gameObject());
    return out;
}

// The result is the object above the GameStart, not its own; a GameStart without a parent gives
// null, just as a missing one does.
engine::GameObject* MenuModRun::mainMenu(engine::World& world) const {
    auto* menu = world.findObjectOfType<GameStart>(true);
    engine::Transform* root = menu ? menu->transform().parent() : nullptr;
    return root ? &root->gameObject() : nullptr;
}

}  // namespace frontend
