/*
 * Runs the inventory from intake to use. AddItem first tries the action tied to the item's name,
 * and what has none goes into the first free slot of the grid. Tab flips the show flag and
 * ChangeState brings world, controls and slots in line with it, so the flag must be set before the
 * call. UseItem closes the panel into the item-use state, in which Tab ends the use instead of
 * opening the panel.
 */
#include "items/inventory.hpp"

#include "content/lookup/load_files.hpp"
#include "customrooms/api/level_object_service.hpp"
#include "devices/api/devices_services.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "items/cell_script.hpp"
#include "items/cup.hpp"
#include "items/item_script.hpp"
#include "items/item_state_ui.hpp"
#include "items/item_world.hpp"
#include "items/items_status.hpp"
#include "player/api/player_services.hpp"
#include "player/look_at_some_point.hpp"
#include "world/room_templates.hpp"

namespace items {

namespace {

// The one object whose sounds go on while the panel pauses the world: the radio's.
constexpr std::string_view kRadioObject = "RadioObj";

void pauseSounds(engine::World& w, bool paused) {
    for (engine::AudioSource* source : w.findObjectsOfType<engine::AudioSource>()) {
        // The radio is left out both ways, so closing the panel doesn't touch its playback either.
        if (source->gameObject().name() == kRadioObject) continue;
        if (paused) {
            source->pause();
        } else {
            source->unPause();
        }
    }
}

}  // namespace

void Inventory::awake() {
    rt = world().findObjectOfType<world::RoomTemplates>();
    if (const content::GameModSounds* sounds = activeSounds(world())) {
        zev1162exchange = sounds->ZEV1162Exchange;
        zev1162horrorexchange = sounds->ZEV1162BodyHorrorExchange;
    }
    // If the player doesn't exist yet when this fires, update keeps looking on each frame.
    invoke("FindPlayer", kLookUpDelay);
}

void Inventory::describeMethods(engine::MethodTable& m) const { m.add("FindPlayer", &Inventory::FindPlayer); }

void Inventory::FindPlayer() { Player = playerObject(world()); }

void Inventory::AddItem(engine::GameObject& item) {
    if (auto* record = item.getComponent<ItemScript>()) AddItem(*record);
}

void Inventory::AddItem(ItemScript& item) {
    // True means the name was dealt with, even if the service or object it needed was absent. Such
    // an item never takes a slot and isn't destroyed here.
    if (runSpecialAction(item)) return;
    pickUp(item);
}

bool Inventory::runSpecialAction(ItemScript& item) {
    engine::World& w = world();
    const std::string& name = item.prefab;
    if (name == "screen") {
        if (!itemStatus) return true;
        itemStatus->ShowScreen(item.img);
        // A screen without a picture is looked at in the world. ItemsStatus::update lets the view
        // go once the player walks out of reach, which is why the monitor is stored there.
        if (item.img.empty()) {
            if (auto* look = w.findObjectOfType<player::LookAtSomePoint>()) look->toLook = &item.gameObject();
            itemStatus->monitor = &item.gameObject();
        }
        return true;
    }
    if (name == "veryfinevest") {
        showText(w, kVestTooHeavy);
        return true;
    }
    if (name == "killbat") {
        if (auto* health = engine::findProvider<player::HealthService>(w)) health->ChangeHealth(9999999, kBatteryDeath);
        if (auto* blink = engine::findProvider<player::BlinkService>(w)) blink->EnableWhiteScreenForTime(0.2f);
        if (const content::GameModSounds* sounds = activeSounds(w))
            playOnPlayer(w, content::LoadFiles::GetClip(sounds->IntroLightSFX, "Light2"));
        return true;
    }
    if (name == "1123") {
        // With 714 worn the touch does nothing, but still counts as handled so that the object
        // isn't picked up.
        if (itemStatus && itemStatus->wearing714) return true;
        engine::GameObject* room = w.findWithTag("room1123");
        auto* identity = room ? room->getComponent<customrooms::LevelObjectService>() : nullptr;
        // Only an event still in state 0 is started; the state itself isn't advanced here.
        if (identity && identity->getEventState() == 0)
            if (engine::GameObject* event = identity->getEvent()) event->setActive(true);
        return true;
    }
    if (name == "1162") {
        ItemExchangeTrade(item.gameObject());
        return true;
    }
    if (name == "294") {
        if (auto* machine = item.gameObject().getComponent<devices::ZEV294Service>())
            engine::componentOf(machine)->setEnabled(true);
        return true;
    }
    return false;
}

CellScript* Inventory::firstFreeSlot() const {
    // The order of the grid decides: with slots 0 and 2 used, slot 1 is filled next.
    for (const auto& slot : ics)
        if (slot && !slot->used) return slot.get();
    return nullptr;
}

void Inventory::pickUp(ItemScript& item) {
    CellScript* slot = firstFreeSlot();
    if (!slot) return;  // a full inventory leaves the item where it lies, without a word
    engine::World& w = world();
    const std::string& name = item.prefab;
    // Granted only after a free slot was found, so an item left lying earns nothing.
    if (name == "zev148ingot") grantAchievement(w, "148");
    if (name == "key6") grantAchievement(w, "omni");
    if (name == "navU") grantAchievement(w, "snav");
    playPickSound(w, item.gameObject().name());
    slot->img = itemPicture(w, item);
    slot->name = name;
    slot->s = item.s;
    slot->itInt = item.ItemInt;
    if (name == "clipboard") {
        // A clipboard without stored entries brings none: the slot's earlier
        // entries belong to an item that has left it.
        auto* identity = item.gameObject().getComponent<customrooms::LevelObjectService>();
        slot->clipboardItems = clipboardEntries(identity ? identity->getRoomID() : std::string());
    }
    if (name == "cup")
        if (auto* cup = item.gameObject().getComponent<Cup>()) slot->SetCup(cup->cup.get(), cup->cupused);
    // A catalogue template's own record can be passed in, and it must survive to be given again.
    // The destroy stands after the last use of the name, which is a reference into the item.
    if (!item.gameObject().isPrototype()) w.destroy(item.gameObject());
    slot->used = true;
    slot->UpdateState();
}

void Inventory::openClipBoard(CellScript& clipboard) {
    // The clipboard view takes the grid's place; ChangeState shows the grid again at the next
    // opening.
    for (const auto& slot : ics)
        if (slot) slot->showPictures(false);
    engine::World& w = world();
    for (const auto& view : clipboardICS) {
        if (!view) continue;
        view->clipBoard = &clipboard;
        const std::size_t entry = static_cast<std::size_t>(view->cell);
        // The cell is the view's index into the entries. With two entries stored, cells 0 and 1
        // read them and cell 2 gets nullopt, so a short list is never read past its end.
        const std::optional<std::string> name =
            entry < clipboard.clipboardItems.size() ? clipboard.clipboardItems[entry] : std::nullopt;
        // The free check must come first, since the name is dereferenced only when it holds one.
        const ItemScript* templ = isFree(name) ? nullptr : itemTemplate(w, *name);
        if (templ) {
            view->img = itemPicture(w, *templ);
            view->name = templ->prefab;
            view->s = templ->s;
            view->itInt = templ->ItemInt;
            view->used = true;
            view->UpdateState();
        } else {
            // A free entry, or a name no template carries (from a damaged save): shown empty.
            view->img = nullptr;
            view->name.clear();
            view->used = false;
            view->UpdateState();
        }
        view->showPictures(true);
    }
}

void Inventory::ChangeState() {
    engine::World& w = world();
    if (show) {
        pauseSounds(w, true);
        for (const auto& o : input)
            if (o) o->setActive(false);
        w.setTimeScale(0);
        // Remembers that this pause is the panel's own, which the closing branch checks before it
        // sets the time scale back to 1.
        pausedWorld_ = true;
        holdController(true);
        for (const auto& slot : ics)
            if (slot) slot->showPictures(true);
        return;
    }
    if (pausedWorld_) {
        pauseSounds(w, false);
        w.setTimeScale(1);
        pausedWorld_ = false;
        holdController(false);
    }
    for (const auto& o : input)
        if (o) o->setActive(true);
    for (const auto& slot : ics)
        if (slot) slot->showPictures(false);
    for (const auto& view : clipboardICS) {
        if (!view) continue;
        // The views are emptied on closing; openClipBoard fills them afresh from the clipboard's
        // entries.
        view->used = false;
        view->showPictures(false);
    }
}

void Inventory::UseItem() {
    // Cleared before ChangeState, which reads it to choose between opening and closing.
    show = false;
    useitem = true;
    ChangeState();
}

// While the panel is open the player's controller rests: the view holds still
// under a pointer that drags slots.
void Inventory::holdController(bool hold) {
    if (hold) {
        auto* controller = Player ? Player->getComponent<player::FirstPersonControllerService>() : nullptr;
        engine::Component* c = controller ? engine::componentOf(controller) : nullptr;
        // Only a controller that was running is switched off and remembered. One already disabled
        // by something else isn't stored, so closing the panel doesn't enable it.
        if (c && c->enabled()) {
            c->setEnabled(false);
            heldController_ = c;
        }
        return;
    }
    if (heldController_) heldController_->setEnabled(true);
    heldController_ = nullptr;
}

void Inventory::endItemUse() {
    engine::World& w = world();
    if (stateUI && stateUI->gameObject().activeSelf()) {
        // Switching the meter's object off ends its routine before the effect is applied, so Tab
        // cancels the use. The body that the meter disabled at its start must then be enabled
        // here, because the meter's finish won't run.
        stateUI->gameObject().setActive(false);
        if (Player)
            if (auto* body = Player->getComponent<engine::CharacterController>()) body->setEnabled(true);
        if (auto* stamina = engine::findProvider<player::StaminaService>(w))
            stamina->ChangeMaxStamina(itemStatus && itemStatus->wearing714 ? ItemsStatus::kRingStamina : 19);
    }
    if (itemStatus && itemStatus->documentObject && itemStatus->documentObject->activeSelf())
        itemStatus->documentObject->setActive(false);
    useitem = false;
}

void Inventory::update() {
    engine::World& w = world();
    if (!Player) FindPlayer();
    auto* in = w.system<engine::Input>();
    const bool tab = in && in->getKeyDown(engine::KeyCode::Tab);
    if (useitem) {
        if (useit) useit->setActive(true);
        if (tab) endItemUse();
        // Returning here keeps the Tab that ends a use from also opening the panel, and leaves
        // UseKeyCard alone while an item is held up.
        return;
    }
    if (useit) useit->setActive(false);
    if (tab) {
        show = !show;
        ChangeState();
    }
    // Cleared on each frame without an item in use, so a key card counts only while it is held up.
    if (rt) rt->UseKeyCard = 0;
}

void Inventory::lateUpdate() {
    // After the look has locked the cursor for the frame: an open panel needs it free.
    if (!show) return;
    if (auto* in = world().system<engine::Input>()) {
        in->setCursorLocked(false);
        in->setCursorVisible(true);
    }
}

}  // namespace items
