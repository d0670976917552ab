#pragma once
// The parts of a tap on a slot: how its use ends (the panel closes, the item
// is held up, the use meter starts) and the longer effects of single items.
#include <string_view>

namespace engine {
class World;
}

namespace items {

class CellScript;
class Inventory;
class ItemStateUi;
class ItemsStatus;

struct ItemUse {
    static constexpr const char* kPill = "You swallowed the pill.";
    static constexpr const char* kNotNeeded = "You do not need to use a first aid kit right now.";
    static constexpr const char* kDudeNoEffect = "DUDE WTF THIS SHIT DOESN'T EVEN WORK";
    static constexpr const char* kLacedDeath =
        "Subject D-9341 found in a comatose state in [DATA REDACTED]. The subject was holding what appears to be a "
        "cigarette while smiling widely. Chemical analysis of the cigarette has been inconclusive, although it seems "
        "to contain a high concentration of an unidentified chemical whose molecular structure is remarkably similar "
        "to that of tetrahydrocannabinol.";

    explicit ItemUse(CellScript& slot);

    CellScript& slot;
    engine::World& world;
    Inventory* inventory;

    ItemsStatus* worn() const;
    void consume();
    // The panel closes and the world runs again.
    void close();
    // The item is shown in the use panel and the inventory enters the item-use state.
    void holdUp();
    // Holds the item up and shows the use meter; none when the slot has no meter.
    ItemStateUi* meter();
    void message(std::string_view text) const;

    void syringe();
    void fineSyringe();
    void veryFineSyringe();
    void diseaseBook();
    void wornItem();
    void veryFineFirstAid();
    void firstAid();
    void cigarette();
    void joint();
    void laced();
    void cureAll();
    void ring();
    void locket();
    void bell();
};

}  // namespace items
