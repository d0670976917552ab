#include "items/item_script.hpp"

#include "engine/core/world.hpp"
#include "items/inventory.hpp"
#include "items/item_world.hpp"
#include "engine/ui/ui_system.hpp"
#include "world/room_templates.hpp"

namespace items {

void ItemScript::awake() {
    engine::World& w = world();
    room = w.findComponentWithTag<world::RoomTemplates>("Rooms");
    pickupsymbol = w.findComponentWithTag<events::TttService>("pickupsymbol");
    // A timed call rather than a routine: an item in a room the culling switches
    // off before the wait is over still finds the player.
    invoke("FindPlayer", kLookUpDelay);
}

void ItemScript::describeMethods(engine::MethodTable& m) const { m.add("FindPlayer", &ItemScript::FindPlayer); }

void ItemScript::FindPlayer() { Player = playerObject(world()); }

void ItemScript::update() {
    if (!Player || cantTouch) {
        FindPlayer();
        return;
    }
    // A tap that lands on the inventory's slots or another widget is theirs alone.
    if (canuse && engine::ui::worldTapThisFrame(world()))
        if (auto* inventory = world().findComponentWithTag<Inventory>("Inventory")) inventory->AddItem(*this);
    claimOrReleaseHand();
}

void ItemScript::claimOrReleaseHand() {
    if (!room) return;
    const float d = engine::distance(Player->transform().position(), transform().position());
    engine::GameObject* holder = room->usehand.get();
    if (!holder && d <= usedis) {
        canuse = true;
        if (pickupsymbol) pickupsymbol->ShowPickUpObject(&gameObject(), itemText);
        room->usehand = &gameObject();
    } else if (holder == &gameObject() && d >= usedis) {
        canuse = false;
        if (pickupsymbol) pickupsymbol->ShowPickUpObject(nullptr, "");
        room->usehand = nullptr;
    }
}

}  // namespace items
