#include "content/lookup/resources_manager.hpp"

#include <array>
#include <string>

#include "customrooms/api/custom_room_port.hpp"
#include "items/api/item_icon_port.hpp"
#include "content/lookup/load_files.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "mapgen/api/room_record.hpp"
#include "engine/platform/text.hpp"

namespace content {

namespace {

// What a custom room without a record of its own takes from the built-in room's;
// the rest of its new record (grid position, turn, Large, DisableOverlapCheck) keeps its defaults.
constexpr std::array<std::string_view, 4> kTakenFromBuiltIn{"zone", "Shape", "Commonness", "spawnOnce"};

void giveRecordOf(const engine::Component& builtInRecord, engine::GameObject& customRoom) {
    const engine::GameObject& builtIn = builtInRecord.gameObject();
    engine::Component& record = dynamic_cast<const mapgen::RoomRecord&>(builtInRecord).addBlankTo(customRoom);
    std::string error;
    if (!engine::copyFields(builtInRecord, record, kTakenFromBuiltIn, &error) ||
        !engine::writeField(record, "roomName", builtIn.name(), &error))
        engine::logError("Custom room " + customRoom.name() + " took no room record: " + error);
    customRoom.setTag(builtIn.tag());
}

}  // namespace

engine::TemplatePtr ResourcesManager::GetObject(std::string_view name) const {
    // ASCII folding: a name must find the same template whatever the player's locale.
    for (const engine::TemplatePtr& entry : Objects)
        if (entry && engine::text::equalsIgnoreCaseAscii(entry->name, name)) return entry;
    return nullptr;
}

engine::SpritePtr ResourcesManager::GetSprite(std::string_view name) const {
    for (const engine::TemplatePtr& entry : Objects) {
        if (!entry || entry->name != name) continue;
        // Names come from save files: one that is not an item has no icon.
        const ItemIconPort* port = world().find<ItemIconPort>();
        auto icon = port ? port->read(world().prototypeOf(entry)) : std::nullopt;
        if (!icon) return nullptr;
        const LoadFiles* content = world().findObjectOfType<LoadFiles>();
        if (!content) return nullptr;
        return content->original ? icon->spr : content->GetSprite(icon->img);
    }
    return nullptr;
}

void ResourcesManager::LoadRooms() {
    const CustomRoomPort* loader = world().find<CustomRoomPort>();
    if (!loader) return;
    auto rooms = loader->rooms(world());
    if (!rooms) return;
    for (const engine::TemplatePtr& custom : *rooms) {
        if (!custom) continue;
        for (engine::TemplatePtr& entry : Objects) {
            if (!entry || entry->name != custom->name) continue;
            engine::GameObject& builtIn = world().prototypeOf(entry);
            // Only a room gives way to a custom room: an item that shares the
            // name of a room file stays in the catalogue.
            const engine::Component* record = mapgen::roomRecordOf(builtIn);
            if (!record) continue;
            engine::GameObject& replacement = world().prototypeOf(custom);
            if (!mapgen::roomRecordOf(replacement)) giveRecordOf(*record, replacement);
            entry = custom;
        }
    }
}

}  // namespace content
