/*
 * Puts saved level objects back into a world and settles what depends on them. recreate drives
 * most of it: it finds the template, has placeCopy instantiate it with the saved pose and
 * identity, applies what depends on the object's components or tag, and parents the result under
 * the container. The player and the statue come back held still, with the statue's saved
 * permission to move parked in SaveLoad. handPlayerOver needs the new player and statue to exist
 * already, because it finds them by tag.
 */
#include "save/game/rebuild_steps.hpp"

#include <algorithm>

#include "content/lookup/resources_manager.hpp"
#include "creatures/zev106_ai.hpp"
#include "creatures/zev106_room_button.hpp"
#include "creatures/zev173_ai.hpp"
#include "customrooms/api/level_object_service.hpp"
#include "devices/api/devices_services.hpp"
#include "devices/lever.hpp"
#include "devices/testhand.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/render_settings.hpp"
#include "frontend/api/frontend_services.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "frontend/play/super_nv.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "items/item_script.hpp"
#include "items/start_items.hpp"
#include "player/first_person_controller.hpp"
#include "player/player_fog.hpp"
#include "save/game/level_record.hpp"
#include "save/game/member_binding.hpp"
#include "save/game/save_load.hpp"
#include "save/game/squad_record.hpp"
#include "squad/api/squad_services.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/room_templates.hpp"
#include "world/triggers/ambience_room.hpp"
#include "world/triggers/trigger_components.hpp"

namespace save {
namespace {

// How far a rotation's length may be from 1 and still be used exactly as saved: 1.00005 is kept,
// 1.001 is normalized.
constexpr float kUnitSlack = 1e-4f;

// Removes plain spaces only, so "Room 2 A" becomes "Room2A"; tabs and letter case stay as they
// are.
std::string withoutSpaces(std::string id) {
    std::erase(id, ' ');
    return id;
}

// Turns the saved x, y, z, w into a quaternion fit for instantiating. For example 0, 0, 0, 2 has
// length 2 and comes out as 0, 0, 0, 1, the same orientation.
engine::Quat rotationOf(const SaveableLevelObject& e) {
    const engine::Quat q{e.rotX, e.rotY, e.rotZ, e.rotW};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // The record check refuses what is no rotation at all; one far from unit length is made one.
    if (length <= 0) return engine::Quat::identity();
    return std::abs(length - 1) > kUnitSlack ? q.normalized() : q;
}

}  // namespace

void switchOffTriggeredObjects(engine::World& w) {
    for (world::TriggerGameObjects* trigger : w.findObjectsOfType<world::TriggerGameObjects>(true))
        if (trigger->gObject) trigger->gObject->setActive(false);
}

// The player waits with its body and controls off until the doors stand again.
namespace {

// Works on whichever of these components the copy carries and skips the rest. Body and controls go
// off, but the culling is switched on, and the fog is set from the settings service, so without
// that service it keeps what the template gave it.
void holdPlayer(engine::GameObject& player, engine::World& w) {
    if (auto* body = player.getComponent<engine::CharacterController>()) body->setEnabled(false);
    if (auto* controller = player.getComponent<player::FirstPersonController>()) controller->setEnabled(false);
    if (auto* culling = player.getComponent<world::Enable_Disable>()) culling->setEnabled(true);
    auto* settings = engine::findProvider<frontend::SettingsService>(w, true);
    if (auto* fog = player.getComponent<player::PlayerFog>(); fog && settings) fog->ChangeFog(*settings);
}

void holdStatue(engine::GameObject& statue, SaveLoad& save, const LevelSaveable& record) {
    // Stored before the component is looked up and before its flag is cleared below: from here on
    // the statue's own canMove is false whatever the record said, and this is where the saved
    // answer survives.
    save.canMove173 = record.ZEV173_canmove;
    auto* ai = statue.getComponent<creatures::ZEV173AI>();
    if (!ai) return;
    ai->canMove = false;
    // The agent gets speed 0 as well as the cleared flag, so no movement is left over from the
    // template's speed.
    if (auto* agent = statue.getComponent<engine::NavMeshAgent>()) agent->setSpeed(0);
}

}  // namespace

void resetScene(engine::World& w, engine::GameObject* nvGoggles) {
    if (auto* settings = w.system<engine::RenderSettings>()) {
        // An even dark grey, 55 of 255 on each channel or about 0.216, with black fog. A world
        // without render settings skips both.
        settings->ambientLight = engine::Color{55 / 255.0f, 55 / 255.0f, 55 / 255.0f, 1};
        settings->fogColor = engine::Color{0, 0, 0, 1};
    }
    if (nvGoggles) {
        if (auto* labels = nvGoggles->getComponent<frontend::supernv>()) {
            for (const auto& label : labels->textSpawned)
                if (label) w.destroy(*label);
            // The entries were just destroyed, so the list is emptied to keep the goggles from
            // holding on to them.
            labels->textSpawned.clear();
        }
        nvGoggles->setActive(false);
    }
    for (engine::GameObject* sprite : w.findGameObjectsWithTag("RoomSprite")) w.destroy(*sprite);
}

void putInContainer(engine::World& w, engine::GameObject& o) {
    // Without an object tagged "Objects" the parent is left unchanged.
    if (engine::GameObject* container = w.findWithTag("Objects")) o.transform().setParent(&container->transform(), true);
}

engine::TemplatePtr templateOf(engine::World& w, const SaveableLevelObject& e) {
    // Null when there is no catalogue, and a record without an id is looked up as an empty text.
    // Callers have to test the result before they instantiate it.
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    return catalogue ? catalogue->GetObject(withoutSpaces(e.id.value_or(std::string()))) : nullptr;
}

engine::GameObject& placeCopy(engine::World& w, const engine::TemplatePtr& templ, const SaveableLevelObject& e) {
    engine::GameObject& o = w.instantiate(templ, {e.posX, e.posY, e.posZ}, rotationOf(e));
    o.setActive(true);
    // A room's template brings the items it was built with; the record holds each one that was
    // still there, where it was, so the template's own go.
    for (auto* nested : o.getComponentsInChildren<customrooms::LevelObjectService>(true))
        if (&engine::componentOf(nested)->gameObject() != &o) w.destroy(engine::componentOf(nested)->gameObject());
    if (auto* identity = o.getComponent<customrooms::LevelObjectService>()) {
        std::string error;
        // RoomID and EventState are written by field name through the component behind the
        // service. A refused write is logged and the copy stays in the level.
        if (!engine::writeFields(*engine::componentOf(identity),
                                 {{"RoomID", e.RoomID.value_or(std::string())}, {"EventState", e.EventState}}, &error))
            engine::logError("Cant setup: " + o.tag() + ": " + error);
        // Works one way only: a record without an activated event leaves the event object as the
        // template has it.
        if (e.EventActivated)
            if (engine::GameObject* event = identity->getEvent()) event->setActive(true);
    }
    return o;
}

// The missing template is tested first, so a null result means that nothing in the world or in the
// save component was changed. After that the order is placing, component state, tag-specific
// state, then the container. The caller gets a pointer to an object that belongs to the world.
engine::GameObject* recreate(engine::World& w, SaveLoad& save, const LevelSaveable& record, const SaveableLevelObject& e) {
    const engine::TemplatePtr templ = templateOf(w, e);
    if (!templ) return nullptr;
    engine::GameObject& o = placeCopy(w, templ, e);
    // An item in use and a key card level belong to the play before the load, so both are reset.
    // This repeats for each object made, and repeating it does no harm.
    if (auto* inventory = w.findObjectOfType<items::Inventory>(true)) inventory->useitem = false;
    if (auto* hub = w.findObjectOfType<world::RoomTemplates>(true)) hub->UseKeyCard = 0;
    if (e.roomEntered)
        if (auto* room = o.getComponentInChildren<world::AmbienceRoom>(true)) room->entered = true;
    // A loose item's body is put to sleep so that it starts at rest where the record placed it.
    if (o.getComponent<items::ItemScript>())
        if (auto* body = o.getComponent<engine::Rigidbody>()) body->sleep();
    if (o.compareTag("Player")) holdPlayer(o, w);
    // The captor step follows holdStatue, once the statue itself has been set up. A captor made
    // before its statue has to wait, which is what the waiting fields in SaveLoad are for.
    if (o.compareTag("zev173")) {
        holdStatue(o, save, record);
        restoreStatueCaptor(o, save);
    }
    if (o.compareTag("MTF1")) restoreSoldier(o, save, record);
    putInContainer(w, o);
    return &o;
}

// Who holds the player: every component that keeps it in a field gets the new one.
void handPlayerOver(engine::World& w) {
    // Either lookup may find nothing, and then the fields below are set to null instead of keeping
    // a pointer to the earlier object.
    engine::GameObject* player = w.findWithTag("Player");
    engine::GameObject* statue = w.findWithTag("zev173");
    if (auto* inventory = w.findObjectOfType<items::Inventory>(true)) inventory->Player = player;
    if (auto* creature = w.findObjectOfType<creatures::ZEV106AI>(true)) creature->Player = player;
    if (auto* button = w.findObjectOfType<creatures::ZEV106RoomButton>(true)) button->Player = player;
    for (devices::testhand* hand : w.findObjectsOfType<devices::testhand>()) {
        hand->zev173 = statue;
        hand->Player = player;
    }
    for (items::ItemScript* item : w.findObjectsOfType<items::ItemScript>()) item->Player = player;
    for (devices::Lever* lever : w.findObjectsOfType<devices::Lever>()) lever->Player = player;
}

void resumeAnnouncements(engine::World& w) {
    auto* announcements = engine::findProvider<squad::NTFAnnouncmentService>(w, true);
    if (!announcements) return;
    // Whatever goes wrong there, the rest of the level is restored and play goes on.
    try {
        announcements->LoadSave();
    } catch (const std::exception&) {
    }
}

// Matches slots by their cell number, not by their position in either list. A record for a number
// the inventory lacks is dropped, a slot without a record is left alone, and if two records share
// a number the later one is applied last. A null list restores nothing.
void restoreCells(engine::World& w, const LevelSaveable& record) {
    auto* inventory = w.findObjectOfType<items::Inventory>(true);
    if (!inventory || !record.items) return;
    for (const SaveableCellData& c : *record.items)
        for (const auto& cell : inventory->ics)
            if (cell && cell->cell == c.id) restoreCell(w, *cell, c);
}

}  // namespace save
