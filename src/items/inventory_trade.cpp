// The exchange machine: it takes a random item of the inventory and puts out
// one of its own, or, from an empty inventory, takes a piece of the player.
#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "items/item_script.hpp"
#include "items/item_world.hpp"
#include "items/items_status.hpp"
#include "player/api/player_services.hpp"
#include "world/room_templates.hpp"

namespace items {

namespace {

constexpr float kHorrorWhiteout = 4.0f;
constexpr float kHorrorDamage = 27.0f;

void playRandom(engine::World& w, engine::GameObject& on, const std::vector<engine::AudioClipPtr>& clips) {
    if (clips.empty()) return;  // a mod without these clips only stays silent
    const engine::AudioClipPtr& clip = clips[static_cast<std::size_t>(w.random().range(0, static_cast<int>(clips.size())))];
    if (auto* source = on.getComponent<engine::AudioSource>()) source->playOneShot(clip);
}

}  // namespace

void Inventory::ItemExchangeTrade(engine::GameObject& machine) {
    engine::World& w = world();
    std::vector<CellScript*> held;
    for (const auto& slot : ics)
        if (slot && slot->used) held.push_back(slot.get());
    if (held.empty()) {
        playRandom(w, machine, zev1162horrorexchange);
        if (auto* blink = engine::findProvider<player::BlinkService>(w)) blink->EnableWhiteScreenForTime(kHorrorWhiteout);
        giveTradedItem(machine);
        if (auto* health = engine::findProvider<player::HealthService>(w)) health->ChangeHealth(kHorrorDamage, kExchangeDeath);
        return;
    }
    CellScript* taken = held.size() == 1 ? held.front() : held[static_cast<std::size_t>(w.random().range(0, static_cast<int>(held.size())))];
    takeOffIfWorn(*taken);
    taken->DeleteItem();
    giveTradedItem(machine);
    playRandom(w, machine, zev1162exchange);
}

// What the machine takes comes off first, so that no vest, ring or mask stays
// worn once it is gone.
void Inventory::takeOffIfWorn(CellScript& slot) {
    if (!itemStatus) return;
    ItemsStatus& worn = *itemStatus;
    if (slot.s == 1 && slot.itInt == worn.s1) {
        worn.s1 = 0;
        worn.EquipItem();
    } else if (slot.s == 2 && slot.itInt == worn.s2) {
        worn.ChangeItem(2, 0);
    } else if (slot.name == "zev714" && worn.wearing714) {
        worn.wearing714 = false;
        if (auto* stamina = engine::findProvider<player::StaminaService>(world())) stamina->ChangeMaxStamina(19);
    } else if ((slot.name == "vest" && worn.wearingVest == 2) || (slot.name == "finevest" && worn.wearingVest == 3)) {
        worn.wearingVest = 1;
    }
}

void Inventory::giveTradedItem(engine::GameObject& machine) {
    engine::World& w = world();
    auto* machineItem = machine.getComponent<ItemScript>();
    if (zev1162spawn.empty()) return;  // a machine with nothing to give gives nothing
    const engine::TemplatePtr& templ =
        zev1162spawn[static_cast<std::size_t>(w.random().range(0, static_cast<int>(zev1162spawn.size())))];
    if (!templ) return;
    engine::GameObject& given = w.instantiate(templ, machine.transform().position(), engine::Quat::identity());
    releaseIntoWorld(given);
    auto* item = given.getComponent<ItemScript>();
    if (machineItem) {
        machineItem->canuse = false;
        machineItem->cantTouch = &given;
    }
    if (!item) return;
    if (auto* icon = w.findComponentWithTag<events::TttService>("pickupsymbol")) icon->ShowPickUpObject(&given, item->itemText);
    if (rt) rt->usehand = &given;
    item->canuse = true;
}

}  // namespace items
