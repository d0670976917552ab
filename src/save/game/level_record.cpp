/*
 * Moves level objects and inventory slots between the running game and their save records.
 * levelObjects picks what belongs to the level, and both loads clear the level by that same list;
 * levelObjectRecord and cellRecord copy live state out, and restoreCell writes a slot's record
 * back in.
 */
#include "save/game/level_record.hpp"

#include "content/lookup/resources_manager.hpp"
#include "customrooms/api/level_object_service.hpp"
#include "engine/core/providers.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "engine/serial/shown_text.hpp"
#include "items/cell_script.hpp"
#include "items/item_world.hpp"
#include "mapgen/api/room_record.hpp"
#include "world/room_templates.hpp"
#include "world/triggers/ambience_room.hpp"

namespace save {

namespace {

// In play or only culled: nothing on the way up is switched off but rooms, which the culling
// switches off far from the player. An object kept out of play on purpose (an item held back
// for the loading screen to hand over) is no part of the level yet.
bool inTheLevel(const engine::GameObject& object) {
    // A destroyed object can still be found for a while. The quick load lists the objects afresh
    // for each event room it replaces, and must not match a room it has just destroyed.
    if (object.destroyPending()) return false;
    // The walk starts at the object itself. An active item under a switched-off room counts as in
    // the level; under a switched-off holder that is no room it does not.
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf() && !mapgen::roomRecordOf(t->gameObject())) return false;
    return true;
}

}  // namespace

std::vector<customrooms::LevelObjectService*> levelObjects(engine::World& world) {
    std::vector<customrooms::LevelObjectService*> out;
    for (auto* object : world.findObjectsOfType<customrooms::LevelObjectService>(true))
        if (inTheLevel(engine::componentOf(object)->gameObject())) out.push_back(object);
    return out;
}

SaveableLevelObject levelObjectRecord(customrooms::LevelObjectService& object) {
    const engine::Component& component = *engine::componentOf(&object);
    const engine::GameObject& o = component.gameObject();
    SaveableLevelObject r;
    if (const auto id = engine::readField(component, "ObjectID")) r.id = std::get<std::string>(*id);
    r.RoomID = object.getRoomID();
    const engine::GameObject* event = object.getEvent();
    // The event's own switch is read, not its parents', so an event running in a culled room is
    // still recorded as activated.
    r.EventActivated = event && event->activeSelf();
    for (const world::AmbienceRoom* room : o.getComponentsInChildren<world::AmbienceRoom>())
        if (room->entered) r.roomEntered = true;
    r.EventState = object.getEventState();
    // World position, which the quick load compares with a kept room's to recognise it, within
    // 0.5.
    const engine::Vec3 at = o.transform().position();
    const engine::Quat turn = o.transform().rotation();
    r.posX = at.x;
    r.posY = at.y;
    r.posZ = at.z;
    r.rotX = turn.x;
    r.rotY = turn.y;
    r.rotZ = turn.z;
    r.rotW = turn.w;
    return r;
}

SaveableCellData cellRecord(const items::CellScript& cell) {
    const items::SaveableCellData slot = cell.GetSaveObject();
    SaveableCellData r;
    r.id = slot.id;
    r.str = slot.str;
    r.s1 = slot.s1;
    r.it = slot.it;
    r.used = slot.used;
    r.cupUsed = slot.cupUsed;
    r.cupName = slot.cupName;
    // The list must exist before push_back can reach it; an empty clipboard is thus recorded as an
    // empty list.
    r.clipboardItems.emplace();
    for (const auto& entry : slot.clipboardItems) r.clipboardItems->push_back(entry);
    r.battery = slot.battery;
    return r;
}

void restoreCell(engine::World& world, items::CellScript& cell, const SaveableCellData& record) {
    SaveableCellData kept = record;
    // An item this game has no template of could never be used or put down again: the slot stays empty.
    const std::string item = record.str.value_or(std::string());
    if (record.used && !items::itemTemplatePtr(world, item)) {
        engine::logWarning("Cant spawn: item " + engine::serial::quoted(item) + " of slot " + std::to_string(record.id) +
                           " is no item of this game; the slot is left empty");
        // Only the slot number survives, and the blank record goes through the same steps below,
        // so nothing of the unknown item reaches the slot.
        kept = SaveableCellData{};
        kept.id = record.id;
    }
    std::string error;
    if (!engine::writeFields(cell,
                             {{"name", kept.str.value_or(std::string())},
                              {"s", kept.s1},
                              {"itInt", kept.it},
                              {"used", kept.used}},
                             &error))
        engine::logError("Cant setup: slot " + std::to_string(record.id) + ": " + error);
    // Must follow the field write, since the picture and the clipboard check go by the name just
    // restored.
    const auto* catalogue = world.findObjectOfType<content::ResourcesManager>();
    cell.img = catalogue ? catalogue->GetSprite(cell.name) : nullptr;
    if (cell.name == "clipboard") {
        // Blanked first, so a record with three entries fills the first three places and leaves no
        // older entry behind them; entries beyond the slot's size are dropped.
        cell.clipboardItems = {};
        const auto& entries = kept.clipboardItems;
        for (std::size_t i = 0; entries && i < entries->size() && i < cell.clipboardItems.size(); ++i)
            cell.clipboardItems[i] = (*entries)[i];
    }
    if (kept.cupName && !kept.cupName->empty()) {
        // Names are compared without regard to ASCII case. The search does not stop at a match, so
        // if two drinks share a name the later one is used.
        const std::string wanted = engine::text::toLowerAscii(*kept.cupName);
        const items::ZEV294CupsType* drink = nullptr;
        if (const auto* hub = world.findObjectOfType<world::RoomTemplates>())
            for (const auto& type : hub->zev294)
                for (const std::string& name : type ? type->names : std::vector<std::string>{})
                    if (engine::text::toLowerAscii(name) == wanted) drink = type.get();
        // A drink the machine no longer offers leaves the slot's cup as it is.
        if (drink) cell.SetCup(drink, kept.cupUsed);
        cell.cupUsed = kept.cupUsed;
    }
    // Runs last, once the name, picture, clipboard and cup are all in place.
    cell.UpdateState();
}

}  // namespace save
