// The full load: the level is cleared at once and rebuilt from the record after a wait.
#include "customrooms/api/level_object_service.hpp"
#include "devices/api/devices_services.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/platform/log.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "items/start_items.hpp"
#include "save/game/level_record.hpp"
#include "save/game/member_binding.hpp"
#include "save/game/rebuild_steps.hpp"
#include "save/game/save_load.hpp"
#include "save/game/squad_record.hpp"
#include "world/room_templates.hpp"
#include "engine/serial/shown_text.hpp"

namespace save {

void SaveLoad::LoadLevel(LevelSaveable record) {
    engine::World& w = world();
    switchOffTriggeredObjects(w);
    for (customrooms::LevelObjectService* object : levelObjects(w)) w.destroy(engine::componentOf(object)->gameObject());
    for (devices::DoorScriptService* door : w.findObjectsOfType<devices::DoorScriptService>(true))
        w.destroy(engine::componentOf(door)->gameObject());
    if (auto* hub = w.findObjectOfType<world::RoomTemplates>(true); hub && hub->StartGame) hub->StartGame->setActive(false);
    // The cleared level's navigation goes with it: agents re-created before the new one is
    // built would otherwise stand on the old floors' nearest point rather than where they were saved.
    if (auto* surface = w.findObjectOfType<engine::NavMeshSurface>()) surface->removeData();
    startRoutine("RebuildLevel", RebuildLevel(kRebuildDelay, std::move(record)));
}

engine::Routine SaveLoad::RebuildLevel(float waitSeconds, LevelSaveable record) {
    co_await engine::WaitForSeconds{waitSeconds};
    engine::World& w = world();
    resetScene(w, nvGoggles.get());
    beginSquadRestore(*this);
    for (const SaveableLevelObject& e : record.ots_list.value_or(std::vector<SaveableLevelObject>{}))
        if (!recreate(w, *this, record, e))
            engine::logWarning("Cant spawn: " + engine::serial::shown(e.id.value_or(std::string())));
    restoreCells(w, record);
    restoreMembers(w, w.findOrProvide<SavedMembers>(), record);
    resumeAnnouncements(w);
    for (items::StartItems* start : w.findObjectsOfType<items::StartItems>()) start->Delete();
    handPlayerOver(w);
    if (auto* screen = LoadingScreen ? LoadingScreen->getComponent<frontend::ZEVLoading>() : nullptr) screen->Load();
}

}  // namespace save
