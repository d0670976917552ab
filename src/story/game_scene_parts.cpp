#include "story/game_scene_parts.hpp"

#include "content/lookup/resources_manager.hpp"
#include "creatures/zev173_spawner.hpp"
#include "engine/core/world.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "frontend/play/wake_up.hpp"

namespace story {

namespace {

void placeOpening(engine::World& w) {
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    engine::TemplatePtr area = catalogue ? catalogue->GetObject(kIntroArea) : nullptr;
    auto* wake = w.findObjectOfType<frontend::WakeUp>(true);
    // Only a game that plays it has the opening: it would lie dormant in every other one, and be saved with it.
    const auto* record = w.findObjectOfType<frontend::MainMenuPreferences>();
    if (!area || !wake || !record || !record->intro) return;
    engine::GameObject& opening = w.instantiate(area, kIntroAt, engine::Quat::identity(), &wake->transform());
    if (auto* spawner = w.findObjectOfType<creatures::ZEV173Spawner>(true))
        if (engine::Transform* marker = opening.transform().find(kIntroSpawn)) spawner->introSpawnPoint = &marker->gameObject();
}

}  // namespace

void addSceneParts(frontend::SceneParts& parts) { parts.add("Opening", {"GRID_Generation", placeOpening}); }

}  // namespace story
