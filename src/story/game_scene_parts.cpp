#include "story/game_scene_parts.hpp"

#include "content/lookup/resources_manager.hpp"
#include "creatures/zev173_spawner.hpp"
#include "engine/core/world.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "frontend/play/wake_up.hpp"
#include "story/intro/intro_guard.hpp"

namespace story {

namespace {

// The paper the escort guard holds out at the end of its route; the player takes it like any item.
void handTheGuardItsDocument(engine::World& w, const content::ResourcesManager& catalogue, engine::GameObject& opening) {
    auto* guard = opening.getComponentInChildren<IntroGuard>(true);
    engine::Transform* place = opening.transform().find(kIntroDocumentPlace);
    engine::TemplatePtr document = catalogue.GetObject(kIntroDocument);
    if (!guard || !place || !document) return;
    engine::GameObject& paper = w.instantiate(document, place);
    paper.setName(document->name);
    paper.setActive(false);
    guard->doc173 = &paper;
}

void placeOpening(engine::World& w) {
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    engine::TemplatePtr area = catalogue ? catalogue->GetObject(kIntroArea) : nullptr;
    auto* wake = w.findObjectOfType<frontend::WakeUp>(true);
    // Only a game that plays it has the opening: it would lie dormant in every other one, and be saved with it.
    const auto* record = w.findObjectOfType<frontend::MainMenuPreferences>();
    if (!area || !wake || !record || !record->intro) return;
    engine::GameObject& opening = w.instantiate(area, kIntroAt, engine::Quat::identity(), &wake->transform());
    handTheGuardItsDocument(w, *catalogue, opening);
    if (auto* spawner = w.findObjectOfType<creatures::ZEV173Spawner>(true))
        if (engine::Transform* marker = opening.transform().find(kIntroSpawn)) spawner->introSpawnPoint = &marker->gameObject();
}

}  // namespace

void addSceneParts(frontend::SceneParts& parts) { parts.add("Opening", {"GRID_Generation", placeOpening}); }

}  // namespace story
