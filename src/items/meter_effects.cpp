// What the use meter applies when it completes, by the used item's name.
#include <charconv>

#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "items/item_state_ui.hpp"
#include "items/item_world.hpp"
#include "items/items_status.hpp"
#include "player/api/player_services.hpp"

namespace items {

namespace {

// The digits after this prefix in an item's name become s1: "ItemStateS3" gives 3.
constexpr std::string_view kHeadPrefix = "ItemStateS";

// Null when there is no inventory or it has no record; both callers then return with nothing
// changed and no message shown.
ItemsStatus* wornItems(engine::World& w) {
    auto* inventory = w.findObjectOfType<Inventory>();
    return inventory ? inventory->itemStatus.get() : nullptr;
}

}  // namespace

// Names are compared whole, so "firstaid" doesn't catch "firstaid2"; head items alone go by
// prefix. A name that matches nothing has no effect.
void ItemStateUi::applyEffect(const std::string& itemName) {
    if (itemName == "finefirstaid") {
        treatWithFineKit();
    } else if (itemName == "firstaid") {
        treatWithKit();
    } else if (itemName == "firstaid2") {
        treatWithStrangeKit();
    } else if (itemName == "vest") {
        changeVest(2, "You put on the vest and feel slightly encumbered.");
    } else if (itemName == "finevest") {
        changeVest(3, "You put on the vest and feel heavily encumbered.");
    } else if (itemName.starts_with(kHeadPrefix)) {
        changeHeadItem(itemName);
    }
}

// Injuries drop by 2, so 2.5 leaves 0.5 and the sore line, while 3 leaves 1 and the line about
// bleeding. Without a health service it returns before the deletion, so the kit isn't spent.
void ItemStateUi::treatWithFineKit() {
    auto* h = engine::findProvider<player::HealthService>(world());
    if (!h) return;
    h->setBloodloss(0);
    // The floor also makes the exact test against 0 below work: 1.5 ends at 0, not at -0.5.
    h->setInjuries(std::max(0.0f, h->getInjuries() - 2));
    const float left = h->getInjuries();
    showText(world(), left == 0    ? "You bandaged the wounds and took a painkiller. You feel fine."
                      : left >= 1 ? "You bandaged the wounds and took a painkiller, but you were not able to stop the bleeding."
                                  : "You bandaged the wounds and took a painkiller, but you still feel sore.");
    if (CS) CS->DeleteItem();
}

// The injuries before treatment pick one of three bands, each with a floor above 0, so this kit
// can't clear them as the fine kit can. It too is kept when there is no health service.
void ItemStateUi::treatWithKit() {
    auto* h = engine::findProvider<player::HealthService>(world());
    if (!h) return;
    engine::Random& random = world().random();
    const float before = h->getInjuries();
    const int stanched = drawBetween(random, 10, 19);
    h->setBloodloss(std::max(0.0f, h->getBloodloss() - static_cast<float>(stanched)));
    const char* line;
    if (before > 2.5f) {
        // From 3, a draw of 0.6 would give 2.4 and is held at 2.5. The next kit then finds exactly
        // 2.5, which falls in the band below.
        h->setInjuries(std::max(2.5f, before - random.range(0.3f, 0.7f)));
        line = "The wounds were way too severe to staunch the bleeding completely.";
    } else if (before >= 1) {
        // From 1.2, a draw of 0.9 would give 0.3 and is held at 0.5. From 2.4 at least 1.4 is
        // left, so the line goes by the value that came out.
        h->setInjuries(std::max(0.5f, before - random.range(0.5f, 1.0f)));
        line = h->getInjuries() >= 1 ? "You bandaged the wounds but were unable to staunch the bleeding completely."
                                     : "You managed to stop the bleeding.";
    } else {
        h->setInjuries(0.5f);
        // The new value is 0.5 in either case, so the line has to go by the old one.
        line = before > 0.5f ? "You took a painkiller, easing the pain slightly." : "You took a painkiller, but it still hurts to walk.";
    }
    showText(world(), line);
    if (CS) CS->DeleteItem();
}

// One draw picks the outcome. A missing service skips just its own part, and the kit is deleted in
// every case, unlike with the other two kits.
void ItemStateUi::treatWithStrangeKit() {
    engine::World& w = world();
    auto* h = engine::findProvider<player::HealthService>(w);
    switch (drawBetween(w.random(), 1, 6)) {
        case 1:
            if (auto* stamina = engine::findProvider<player::StaminaService>(w)) stamina->SuperMan(true);
            if (auto* controller = engine::findProvider<player::FirstPersonControllerService>(w))
                controller->setWalkSpeed(controller->getWalkSpeed() * 3);
            showText(w, "You have becomed overwhelmedwithadrenalineholyshitWOOOOOO~!");
            break;
        case 2:
        case 3:
            if (h) h->setNoBlurChange(true);
            if (auto* blur = engine::findProvider<player::MotionBlurService>(w)) blur->setBlurAmount(0.8f);
            showText(w, "You feel nauseated.");
            break;
        case 4:
            if (auto* blink = engine::findProvider<player::BlinkService>(w)) {
                blink->setBlinkEffect(0.6f);
                blink->setBlinkEffectTimer(static_cast<float>(drawBetween(w.random(), 20, 29)));
            }
            break;
        case 5:
            if (h) {
                h->setInjuries(0);
                h->setBloodloss(0);
            }
            showText(w, "You bandaged the wounds. The bleeding stopped completely and you feel fine.");
            break;
        default:
            // Set outright, not added: whatever the injuries were, they become 3.5, which is in
            // the ordinary kit's severe band.
            if (h) h->setInjuries(3.5f);
            showText(w, "You bandaged the wounds and blood started pouring heavily through the bandages.");
            break;
    }
    if (CS) CS->DeleteItem();
}

// wearingVest is 1 with no vest on, else the divisor of the worn one. Using the worn vest takes it
// off; using the other swaps directly, so 2 becomes 3 with the put-on line. The item isn't
// deleted.
void ItemStateUi::changeVest(int divisor, const char* putOnLine) {
    ItemsStatus* worn = wornItems(world());
    if (!worn) return;
    const bool takingOff = worn->wearingVest == divisor;
    worn->wearingVest = takingOff ? 1 : divisor;
    showText(world(), takingOff ? "You removed the vest." : putOnLine);
}

void ItemStateUi::changeHeadItem(const std::string& itemName) {
    ItemsStatus* worn = wornItems(world());
    if (!worn) return;
    const std::string_view digits = std::string_view(itemName).substr(kHeadPrefix.size());
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the whole rest of the name: an empty rest is an error and "3x" stops
    // short of the end. Both return before the record is touched, so the worn item stays on.
    if (error != std::errc() || end != digits.data() + digits.size()) return;
    // The worn item always comes off first, so nothing of its look or effect
    // outlives the change to the next.
    worn->s1 = 0;
    worn->EquipItem();
    // EquipItem takes no argument, so s1 must hold the new number before this call.
    worn->s1 = value;
    worn->EquipItem();
}

}  // namespace items
