#pragma once
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "items/api/inventory_service.hpp"

namespace world {
class RoomTemplates;
}

namespace items {

class CellScript;
class ItemScript;
class ItemStateUi;
class ItemsStatus;

// The player's inventory on the object tagged "Inventory": the grid of slots,
// the clipboard view, the open panel (which pauses the world), the item-use
// state, the intake of world items and the exchange machine's trade.
class Inventory : public engine::Component, public InventoryService {
public:
    std::vector<engine::Handle<CellScript>> ics;           // the grid, in the order pick-ups fill it
    std::vector<engine::Handle<CellScript>> clipboardICS;  // the clipboard view, each on one entry
    engine::Handle<engine::GameObject> useit;              // the held-up item's picture
    engine::Handle<engine::GameObject> Player;
    engine::Handle<ItemsStatus> itemStatus;
    bool show = false;     // the panel is open
    bool useitem = false;  // an item is in use, or a document or the use meter is on screen
    std::vector<engine::Handle<engine::GameObject>> input;  // the touch controls, hidden while open
    engine::Handle<ItemStateUi> stateUI;
    std::vector<engine::TemplatePtr> zev1162spawn;  // what the exchange machine gives
    std::vector<engine::AudioClipPtr> zev1162horrorexchange;
    std::vector<engine::AudioClipPtr> zev1162exchange;
    engine::Handle<world::RoomTemplates> rt;

    static constexpr float kLookUpDelay = 3.0f;
    static constexpr const char* kVestTooHeavy = "The vest is too heavy to pick up.";
    static constexpr const char* kBatteryDeath =
        "Subject D-9341 found dead inside ZEV-914's output booth next to what appears to be an ordinary nine-volt "
        "battery. The subject is covered in severe electrical burns, and assumed to be killed via an electrical shock "
        "caused by the battery. The battery has been stored for further study.";
    static constexpr const char* kExchangeDeath =
        "A dead Class D subject was discovered within the containment chamber of ZEV-1162. An autopsy revealed that "
        "his right lung was missing, which suggests interaction with ZEV-1162.";

    // Takes a world item, or the item record of a catalogue template, or runs its name's action.
    void AddItem(ItemScript& item);
    void AddItem(engine::GameObject& item) override;
    // Shows the entries of the clipboard in that slot in the clipboard view.
    void openClipBoard(CellScript& clipboard);
    // Applies `show`: open pauses the world, closed lets it run.
    void ChangeState();
    // Closes the panel into the item-use state.
    void UseItem();
    // The exchange machine takes an item and gives one.
    void ItemExchangeTrade(engine::GameObject& machine);
    void FindPlayer();

    void awake() override;
    void update() override;
    void lateUpdate() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    bool runSpecialAction(ItemScript& item);
    void pickUp(ItemScript& item);
    CellScript* firstFreeSlot() const;
    void giveTradedItem(engine::GameObject& machine);
    void takeOffIfWorn(CellScript& slot);
    void holdController(bool hold);
    void endItemUse();

    // Only a close that follows the panel's own pause lets the world run again,
    // so that closing after a worn item never undoes a pause or a death.
    bool pausedWorld_ = false;
    engine::Handle<engine::Component> heldController_;
};

}  // namespace items
