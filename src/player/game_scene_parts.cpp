#include "player/game_scene_parts.hpp"

#include "content/lookup/resources_manager.hpp"
#include "engine/core/world.hpp"
#include "player/health.hpp"
#include "player/play_overlay.hpp"

namespace player {

namespace {

// The pocket dimension stands apart from the grid; the transfer finds it by name.
void placePocketDimension(engine::World& w) {
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    engine::TemplatePtr room = catalogue ? catalogue->GetObject(Health::kPocketRoom) : nullptr;
    if (!room) return;
    w.instantiate(room, {0, kPocketDimensionDepth, 0}, engine::Quat::identity()).setName(Health::kPocketRoom);
}

}  // namespace

void addSceneParts(frontend::SceneParts& parts) {
    parts.add("PlayOverlay", {"GRID_Generation", [](engine::World& w) { addPlayOverlay(w); }});
    parts.add("PocketDimension", {"GRID_Generation", placePocketDimension});
}

}  // namespace player
