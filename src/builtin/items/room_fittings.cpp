/*
 * Wraps a room's template in another that builds the room and then adds what a placement lists.
 * Items and apparitions are instantiated by name from the fittings, and keycard doors are copies
 * of one door template with a level set. All of it happens each time the room is built, so every
 * copy of the room gets its own objects.
 */
#include "builtin/items/room_fittings.hpp"

#include <memory>

#include "devices/door_script.hpp"
#include "devices/testhand.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "items/item_script.hpp"
#include "items/start_items.hpp"

namespace builtin {
namespace {

// Sets the place relative to the parent, with the turn about the vertical axis only.
void placeAt(engine::GameObject& o, engine::Vec3 at, float turn) {
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles({0, turn, 0});
}

void addItems(engine::GameObject& root, const RoomPlacement& placement, const RoomFittings& fittings) {
    engine::World& world = root.world();
    engine::GameObject* startItems = nullptr;
    for (const PlacedItem& placed : placement.items) {
        auto found = fittings.byName.find(placed.item);
        // A name without a template is skipped silently; for items.json parseItemFile has already
        // refused such names.
        if (found == fittings.byName.end() || !found->second.templ) continue;
        engine::Transform* parent = &root.transform();
        if (found->second.startItem) {
            // The group is made on the first start item and reused for the rest, so a room with
            // only apparitions gets none. It isn't moved, and positions under it still count in
            // the room's own space.
            if (!startItems) {
                startItems = &root.createChild("StartItems");
                startItems->addComponent<items::StartItems>();
            }
            parent = &startItems->transform();
        }
        engine::GameObject& o = world.instantiate(found->second.templ, parent);
        placeAt(o, placed.at, placed.turn);
        // Replaces the picture on this one copy; the template and other copies keep theirs. An
        // apparition has no ItemScript from its template, so a picture given for one has no
        // effect.
        if (!placed.img.empty())
            if (auto* item = o.getComponent<items::ItemScript>()) item->img = placed.img;
    }
}

void addKeycardDoors(engine::GameObject& root, const RoomPlacement& placement, const RoomFittings& fittings) {
    if (!fittings.door) return;
    for (const PlacedDoor& placed : placement.doors) {
        engine::GameObject& door = root.world().instantiate(fittings.door, &root.transform());
        placeAt(door, placed.at, placed.turn);
        // The level goes into the door's record, while each testhand below the door only gets a
        // flag.
        if (auto* record = door.getComponent<devices::DoorScript>()) record->key = placed.key;
        for (auto* button : door.getComponentsInChildren<devices::testhand>(true)) button->key = true;
    }
}

}  // namespace

// Copies the placement and fittings into shared storage, so the caller's may go away. The new
// template keeps the room's name and holds the old template, which it still needs for building.
engine::TemplatePtr withFittings(const engine::TemplatePtr& room, const RoomPlacement& placement,
                                 const RoomFittings& fittings) {
    auto shared = std::make_shared<const RoomPlacement>(placement);
    auto with = std::make_shared<const RoomFittings>(fittings);
    return engine::makeTemplate(room->name, [room, shared, with](engine::GameObject& root) {
        // The room comes first, so the additions join a root that already has its own parts.
        room->build(root);
        addItems(root, *shared, *with);
        addKeycardDoors(root, *shared, *with);
    });
}

}  // namespace builtin
