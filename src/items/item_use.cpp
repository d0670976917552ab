// A tap on a slot uses its item: one fixed pass of tests on the item's name,
// each of which applies its item's effect, hands it on (to the document
// viewer, the use meter, the doors) or leaves it as it is.
#include "items/item_use.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/graphic.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "items/item_state_ui.hpp"
#include "items/item_world.hpp"
#include "items/items_status.hpp"
#include "player/api/player_services.hpp"
#include "world/room_templates.hpp"

namespace items {

namespace {

constexpr float kExplosionWhiteout = 10.0f;
constexpr float kLethalDrink = 99999.0f;

// A prefix test: whatever follows "doc" is accepted, while the badge and the leaflet must match
// whole.
bool isDocument(std::string_view name) { return name.substr(0, 3) == "doc" || name == "badge1" || name == "leaflet"; }

// Gives 1 to 6 for "key1" to "key6" by subtracting the character '0' ("key3" gives 3), -1 for
// "zev860" and 0 for a name that is no card. Callers must compare with 0 rather than ask for a
// positive number, or the -1 card is lost.
int keycardLevel(std::string_view name) {
    if (name == "zev860") return -1;
    if (name.size() == 4 && name.substr(0, 3) == "key" && name[3] >= '1' && name[3] <= '6') return name[3] - '0';
    return 0;
}

}  // namespace

// Members are initialised in the order the struct declares them, so world is ready when the
// inventory is looked up through it. The lookup may find nothing, and the methods below test for
// that.
ItemUse::ItemUse(CellScript& slot)
    : slot(slot), world(slot.world()), inventory(world.findObjectOfType<Inventory>()) {}

ItemsStatus* ItemUse::worn() const { return inventory ? inventory->itemStatus.get() : nullptr; }

void ItemUse::consume() { slot.DeleteItem(); }

void ItemUse::close() {
    if (!inventory) return;
    inventory->show = false;
    inventory->ChangeState();
}

// The picture is optional: without a use panel or an image on it, the inventory still enters the
// item-use state.
void ItemUse::holdUp() {
    if (!inventory) return;
    if (inventory->useit)
        if (auto* picture = inventory->useit->getComponent<engine::ui::Image>()) {
            picture->sprite = slot.img;
            picture->color = engine::Color::white();
        }
    inventory->UseItem();
}

// The meter's object is switched on before the caller starts an item on it, because a hidden meter
// cancels its run. On a null result the item has already been held up.
ItemStateUi* ItemUse::meter() {
    holdUp();
    ItemStateUi* ui = slot.stateUI.get();
    if (ui) ui->gameObject().setActive(true);
    return ui;
}

void ItemUse::message(std::string_view text) const { showText(world, text); }

// The tests are separate ifs, not an else chain, and each reads the slot's fields afresh, so their
// order counts when an effect changes the slot.
void CellScript::UseItem() {
    if (!name.empty()) playPickSound(world(), name);
    ItemUse use(*this);
    if (name == "clipboard" && use.inventory) use.inventory->openClipBoard(*this);
    if (name == "syringe") use.syringe();
    if (name == "finesyringe") use.fineSyringe();
    if (name == "veryfinesyringe") use.veryFineSyringe();
    if (name == "cup") UseCup();
    if (isDocument(name)) {
        if (ItemsStatus* worn = use.worn()) worn->OpenDocument(name);
        if (use.inventory) use.inventory->UseItem();
    }
    if (name == "zev1025") use.diseaseBook();
    if (used && s != 0) use.wornItem();
    // The level is handed to the hub for the doors to read; the card stays in its slot.
    if (used && keycardLevel(name) != 0) {
        if (auto* rooms = world().findComponentWithTag<world::RoomTemplates>("Rooms")) rooms->UseKeyCard = keycardLevel(name);
        use.holdUp();
    }
    if (used && name == "veryfinefirstaid") use.veryFineFirstAid();
    if (name == "firstaid" || name == "finefirstaid" || name == "firstaid2") use.firstAid();
    if (name == "vest" || name == "finevest")
        if (ItemStateUi* ui = use.meter()) ui->StartItem(*this);
    if (name == "cigarette") use.cigarette();
    if (name == "420") use.joint();
    if (name == "420s" || name == "420sj") use.laced();
    if (name == "zev500") use.cureAll();
    if (name == "zev714") use.ring();
    if (name == "zev427") use.locket();
    if (name == "zev513") use.bell();
    if (name == "pill") {
        use.message(ItemUse::kPill);
        use.consume();
        use.close();
    }
    if (name == "zev500death") {
        use.message(ItemUse::kPill);
        // Raises the locket's time to the threshold but does not lower it: 100 becomes 360, while
        // 400 stays 400.
        if (ItemsStatus* worn = use.worn(); worn && worn->timer427 < ItemsStatus::kTransformFrom)
            worn->timer427 = ItemsStatus::kTransformFrom;
        use.consume();
        use.close();
    }
}

// A fresh cup is drunk, a cup with a refusal text only shows that text, and an empty or already
// used one does nothing; in each case the panel closes.
void CellScript::UseCup() {
    engine::World& w = world();
    ItemUse use(*this);
    // A cup with no drink (a save naming a drink the game no longer knows) holds nothing to drink.
    if (cup && !cupUsed && cup->refuseMessage.empty()) {
        auto* health = engine::findProvider<player::HealthService>(w);
        auto* blink = engine::findProvider<player::BlinkService>(w);
        const content::GameModSounds* sounds = activeSounds(w);
        if (!cup->sound.empty()) {
            engine::logDebug("Drinking plays " + cup->sound);
            if (sounds) playOnPlayer(w, content::LoadFiles::GetClip(sounds->ZEV294, cup->sound));
        }
        if (!cup->message.empty()) use.message(cup->message);
        if (health) {
            // The drink's numbers are added and may be negative, so the sum is held at zero:
            // injuries of 1 with damage of -2.5 give 0, not -1.5.
            health->setInjuries(std::max(health->getInjuries() + cup->damage, 0.0f));
            health->setBloodloss(std::max(health->getBloodloss() + cup->bloodloss, 0.0f));
        }
        // Zero in the drink's record means no change, so a running blink effect is kept.
        if (blink && cup->blinkEffectTimer != 0) blink->setBlinkEffectTimer(cup->blinkEffectTimer);
        if (blink && cup->blinkEffect != 0) blink->setBlinkEffect(cup->blinkEffect);
        if (cup->explosion) {
            if (sounds) playOnPlayer(w, content::LoadFiles::GetClip(sounds->gateB, "Nuke2"));
            if (blink) blink->EnableWhiteScreenForTime(kExplosionWhiteout);
            if (health) health->ChangeHealth(kLethalDrink, cup->deathMessage);
        }
        // Set after the effects, so a second tap just closes the panel. A refusal does not set it
        // and is repeated at each tap.
        cupUsed = true;
    } else if (cup && !cup->refuseMessage.empty()) {
        use.message(cup->refuseMessage);
    }
    use.close();
}

}  // namespace items
