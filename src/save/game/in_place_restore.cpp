// The quick load: the rooms, doors and navigation stay; everything else is cleared and made
// anew from the record a second later, and the saved state goes back into the kept rooms.
#include "customrooms/api/level_object_service.hpp"
#include "devices/door_script.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "items/start_items.hpp"
#include "save/game/level_record.hpp"
#include "save/game/member_binding.hpp"
#include "save/game/rebuild_steps.hpp"
#include "save/game/save_load.hpp"
#include "save/game/squad_record.hpp"
#include "world/room_templates.hpp"
#include "engine/serial/shown_text.hpp"

namespace save {
namespace {

// The two gate rooms are made anew with the objects; every other room stays.
bool madeAnew(const engine::GameObject& o, bool room) {
    return !room || o.compareTag("exit1") || o.compareTag("gateaentrance");
}

bool isRoom(const customrooms::LevelObjectService* identity) { return identity && identity->getRoom(); }

// Rooms stay where the generator put them, so a kept room is the record's when it has the
// record's template and stands in its place. Not by the room's id: a room takes it only seconds
// after it starts, so a record saved early holds blank ones, and matching blanks would replace
// whichever room came first.
constexpr float kSamePlace = 0.5f;

bool isRecordsRoom(customrooms::LevelObjectService& kept, const SaveableLevelObject& e) {
    if (!kept.getRoom() || kept.getObjectID() != e.id.value_or(std::string())) return false;
    const engine::Vec3 at = engine::componentOf(&kept)->gameObject().transform().position();
    return engine::distance(at, {e.posX, e.posY, e.posZ}) <= kSamePlace;
}

// A kept room whose template runs an event is replaced by a fresh copy, so that its event starts
// from the saved step.
void replaceEventRoom(engine::World& w, const engine::TemplatePtr& templ, const SaveableLevelObject& e) {
    for (customrooms::LevelObjectService* kept : levelObjects(w)) {
        if (!isRecordsRoom(*kept, e)) continue;
        w.destroy(engine::componentOf(kept)->gameObject());
        engine::GameObject& copy = placeCopy(w, templ, e);
        if (auto* identity = copy.getComponent<customrooms::LevelObjectService>())
            if (engine::GameObject* event = identity->getEvent()) event->setActive(e.EventActivated);
        putInContainer(w, copy);
        return;
    }
}

}  // namespace

void SaveLoad::QuickLoad(LevelSaveable record) {
    engine::World& w = world();
    switchOffTriggeredObjects(w);
    for (customrooms::LevelObjectService* object : levelObjects(w)) {
        engine::GameObject& o = engine::componentOf(object)->gameObject();
        if (madeAnew(o, object->getRoom())) w.destroy(o);
    }
    for (devices::DoorScript* door : w.findObjectsOfType<devices::DoorScript>())
        if (door->key != 0 && door->opened) door->UseDoor(true);
    if (auto* hub = w.findObjectOfType<world::RoomTemplates>(true); hub && hub->StartGame) hub->StartGame->setActive(false);
    startRoutine("RestoreInPlace", RestoreInPlace(kRestoreDelay, std::move(record)));
}

engine::Routine SaveLoad::RestoreInPlace(float delay, LevelSaveable record) {
    co_await engine::WaitForSeconds{delay};
    engine::World& w = world();
    resetScene(w, nvGoggles.get());
    beginSquadRestore(*this);
    for (const SaveableLevelObject& e : record.ots_list.value_or(std::vector<SaveableLevelObject>{})) {
        const engine::TemplatePtr templ = templateOf(w, e);
        if (!templ) {
            engine::logWarning("Cant spawn: " + engine::serial::shown(e.id.value_or(std::string())));
            continue;
        }
        const engine::GameObject& prototype = w.prototypeOf(templ);
        const auto* identity = prototype.getComponent<customrooms::LevelObjectService>();
        if (madeAnew(prototype, isRoom(identity)))
            recreate(w, *this, record, e);
        else if (identity && identity->getEvent())
            replaceEventRoom(w, templ, e);
    }
    restoreCells(w, record);
    restoreMembers(w, w.findOrProvide<SavedMembers>(), record);
    resumeAnnouncements(w);
    for (items::StartItems* start : w.findObjectsOfType<items::StartItems>()) start->Delete();
    handPlayerOver(w);
    // Nothing places doors after a quick load, so the level is handed back here, the statue's
    // saved freedom to move with it.
    enablePlayerMovement();
    restoreStatue();
    resumeSquad();
    if (auto* hub = w.findObjectOfType<world::RoomTemplates>(true); hub && hub->input) hub->input->setActive(true);
    if (LoadingScreen) LoadingScreen->setActive(false);
}

}  // namespace save
