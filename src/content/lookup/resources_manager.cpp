#include "content/lookup/resources_manager.hpp"

#include "customrooms/api/custom_room_port.hpp"
#include "items/api/item_icon_port.hpp"
#include "content/lookup/load_files.hpp"
#include "mapgen/api/room_record_port.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/text.hpp"

namespace content {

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
    const RoomRecordPort* records = roomRecordPort();
    if (!loader || !records) return;
    auto rooms = loader->rooms(world());
    if (!rooms) return;
    for (const engine::TemplatePtr& custom : *rooms) {
        if (!custom) continue;
        for (engine::TemplatePtr& entry : Objects) {
            if (!entry || entry->name != custom->name) continue;
            engine::GameObject& builtIn = world().prototypeOf(entry);
            // Only a room gives way to a custom room: an item that shares the
            // name of a room file stays in the catalogue.
            auto record = records->read(builtIn);
            if (!record) continue;
            engine::GameObject& replacement = world().prototypeOf(custom);
            if (!records->read(replacement)) {
                RoomRecordFields fields = *record;
                fields.roomName = builtIn.name();
                records->add(replacement, fields);
                replacement.setTag(builtIn.tag());
            }
            entry = custom;
        }
    }
}

}  // namespace content
