/*
 * Registers two steps under "GRID_Generation": one builds the inventory, the other is listItems
 * for the console. The inventory step creates the screen first, because the overlay and the
 * exchange gifts are then stored on the Inventory it returns. It also copies the drinks to the hub
 * and gives the loading screen two inactive documents. Hub, overlay, drink list and loading screen
 * may each be absent and only their own part is skipped, but without a catalogue the step ends
 * before the gifts and documents.
 */
#include "items/game_scene_parts.hpp"

#include "content/lookup/resources_manager.hpp"
#include "engine/core/world.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "frontend/play/super_nv.hpp"
#include "items/console_words.hpp"
#include "items/inventory.hpp"
#include "items/items_status.hpp"
#include "items/screen/inventory_screen.hpp"
#include "world/room_templates.hpp"

namespace items {

namespace {

// What the exchange machine may give.
constexpr const char* kExchangeGifts[] = {"firstaid", "syringe", "pill", "leaflet", "key1", "420"};

// A world item kept out of play until the loading screen hands it over.
engine::GameObject* heldItem(engine::World& w, const content::ResourcesManager& catalogue, const char* name) {
    engine::TemplatePtr templ = catalogue.GetObject(name);
    if (!templ) return nullptr;
    engine::GameObject& item = w.instantiate(templ, {0, 0, 0}, engine::Quat::identity());
    item.setActive(false);
    return &item;
}

void addInventory(engine::World& w) {
    world::RoomTemplates* rooms = w.findObjectOfType<world::RoomTemplates>();
    Inventory& inventory = createInventoryScreen(w, rooms ? rooms->input.get() : nullptr);
    // The very fine goggles switch on the play screen's labelling overlay.
    if (auto* overlay = w.findObjectOfType<frontend::supernv>(true); overlay && inventory.itemStatus)
        inventory.itemStatus->nvsuper = &overlay->gameObject();
    if (rooms)
        if (const auto* list = w.find<DrinkList>()) rooms->zev294 = list->drinks;
    const auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    if (!catalogue) return;
    // A gift the catalogue lacks is left out rather than stored as null. The machine draws evenly
    // from what remains, so with one of the six missing each has a chance of one in five.
    for (const char* gift : kExchangeGifts)
        if (engine::TemplatePtr templ = catalogue->GetObject(gift)) inventory.zev1162spawn.push_back(templ);
    if (auto* screen = w.findObjectOfType<frontend::ZEVLoading>(true)) {
        screen->docORI = heldItem(w, *catalogue, "docORI");
        screen->doc173 = heldItem(w, *catalogue, "doc173");
    }
}

}  // namespace

void addSceneParts(frontend::SceneParts& parts) {
    parts.add("inventory", {"GRID_Generation", addInventory});
    parts.add("console's item list", {"GRID_Generation", listItems});
}

}  // namespace items
