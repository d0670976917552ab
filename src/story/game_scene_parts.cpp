#include "story/game_scene_parts.hpp"

#include "content/lookup/resources_manager.hpp"
#include "creatures/zev173_spawner.hpp"
#include "engine/core/world.hpp"
#include "frontend/play/wake_up.hpp"

namespace story {

namespace {

void placeOpening(engine::World& w) {
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    engine::TemplatePtr area = catalogue ? catalogue->GetObject(kIntroArea) : nullptr;
    auto* wake = w.findObjectOfType<frontend::WakeUp>(true);
    if (!area || !wake) return;
    engine::GameObject& opening = w.instantiate(area, kIntroAt, engine::Quat::identity(), &wake->transform());
    if (auto* spawner = w.findObjectOfType<creatures::ZEV173Spawner>(true))
        if (engine::Transform* marker = opening.transform().find(kIntroSpawn)) spawner->introSpawnPoint = &marker->gameObject();
}

}  // namespace

void addSceneParts(frontend::SceneParts& parts) { parts.add("Opening", {"GRID_Generation", placeOpening}); }

}  // namespace story
