#include "creatures/game_scene_parts.hpp"

#include "content/lookup/load_files.hpp"
#include "content/lookup/resources_manager.hpp"
#include "creatures/console_words.hpp"
#include "creatures/zev008.hpp"
#include "creatures/zev173_spawner.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/loading/zev_loading.hpp"

namespace creatures {

namespace {

// The forest stands apart from the grid, as deep below the facility as the
// pocket dimension but off to one side; its doors find its points by name.
void placeForest(engine::World& w) {
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    engine::TemplatePtr forest = catalogue ? catalogue->GetObject(kForestRoom) : nullptr;
    if (forest) w.instantiate(forest, kForestAt, engine::Quat::identity());
}

// The infection's full-screen overlay, clear until the infection room draws it.
void addInfectionOverlay(engine::World& w) {
    engine::GameObject* canvas = w.find("PlayHud");
    if (!canvas) return;
    auto& image = engine::ui::createImage(*canvas, ZEV008::kOverlayName, {0, 0}, {0, 0}, {1, 1, 1, 0});
    image.raycastTarget = false;
    image.rectTransform()->stretchToParent();
    if (auto* files = w.findObjectOfType<content::LoadFiles>()) image.sprite = files->GetSprite("InfectOverlay.png");
}

}  // namespace

void addSceneParts(frontend::SceneParts& parts) {
    parts.add("ZEV173Spawner", {"GRID_Generation", [](engine::World& w) {
                                    auto& spawner = w.createObject("ZEV173Spawner").addComponent<ZEV173Spawner>();
                                    if (auto* screen = w.findObjectOfType<frontend::ZEVLoading>(true))
                                        spawner.loadScreen = &screen->gameObject();
                                }});
    parts.add("Figures", {"GRID_Generation", listFigures});
    parts.add("Forest", {"GRID_Generation", placeForest});
    parts.add("InfectionOverlay", {"GRID_Generation", addInfectionOverlay});
}

}  // namespace creatures
