/*
 * Passes unlocks on to the run's LocalGameServices, dropping empty ids, those that come before it
 * is initialised and those already sent.
 */
#include "frontend/achievements/game_services.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace frontend {

LocalGameServices& GameServices::package() { return world().findOrProvide<LocalGameServices>(); }

void GameServices::start() {
    world().keepOnLoad(gameObject());
    package().initialise();
}

void GameServices::GetAchievement(const std::string& platformId) {
    LocalGameServices& services = package();
    if (platformId.empty() || !services.initialised()) return;
    // The sent ids live in the package, not in this component.
    const auto& sent = services.unlocked();
    if (std::find(sent.begin(), sent.end(), platformId) == sent.end()) services.unlock(platformId);
}

}  // namespace frontend
