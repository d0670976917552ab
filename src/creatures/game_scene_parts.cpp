#include "creatures/game_scene_parts.hpp"

#include "creatures/console_words.hpp"
#include "creatures/zev173_spawner.hpp"
#include "engine/core/world.hpp"
#include "frontend/loading/zev_loading.hpp"

namespace creatures {

void addSceneParts(frontend::SceneParts& parts) {
    parts.add("ZEV173Spawner", {"GRID_Generation", [](engine::World& w) {
                                    auto& spawner = w.createObject("ZEV173Spawner").addComponent<ZEV173Spawner>();
                                    if (auto* screen = w.findObjectOfType<frontend::ZEVLoading>(true))
                                        spawner.loadScreen = &screen->gameObject();
                                }});
    parts.add("Figures", {"GRID_Generation", listFigures});
}

}  // namespace creatures
