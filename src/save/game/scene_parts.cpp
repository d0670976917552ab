/*
 * Registers one scene part whose callback creates the save component and the tagged container
 * object, and links the component to the loading screen and goggles found in the same world.
 */
#include "save/game/scene_parts.hpp"

#include "engine/core/world.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "frontend/play/super_nv.hpp"
#include "save/game/save_load.hpp"

namespace save {

void addSceneParts(frontend::SceneParts& parts) {
    parts.add("SaveLoad", {"GRID_Generation", [](engine::World& w) {
                               auto& save = w.createObject("SaveLoad").addComponent<SaveLoad>();
                               // Culled objects are searched too; when none is found the field
                               // keeps the value the component was built with.
                               if (auto* screen = w.findObjectOfType<frontend::ZEVLoading>(true))
                                   save.LoadingScreen = &screen->gameObject();
                               if (auto* goggles = w.findObjectOfType<frontend::supernv>(true))
                                   save.nvGoggles = &goggles->gameObject();
                               // What a load re-creates goes in here.
                               w.createObject("Objects").setTag("Objects");
                           }});
}

}  // namespace save
