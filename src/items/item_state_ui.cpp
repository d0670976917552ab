/*
 * Runs the timed meter shown while an item is used. Both StartItem forms lead to begin, which
 * disables the player's CharacterController, clears the segments and starts the routine. The
 * routine lights one segment per step, then applies the effect and calls finish, which ends the
 * use state and enables the body again.
 */
#include "items/item_state_ui.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/ui/graphic.hpp"
#include "content/lookup/load_files.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "items/item_world.hpp"

namespace items {

namespace {

void switchPlayerBody(engine::World& w, bool on) {
    engine::GameObject* player = playerObject(w);
    if (auto* body = player ? player->getComponent<engine::CharacterController>() : nullptr) body->setEnabled(on);
}

}  // namespace

void ItemStateUi::awake() {
    const content::LoadFiles* files = contentOwner(world());
    if (!files || files->original) return;  // the built-in segments keep their pictures
    for (const auto& segment : metters)
        if (segment)
            if (auto* image = segment->getComponent<engine::ui::Image>()) image->sprite = files->GetSprite("BlinkMeter.jpg");
}

void ItemStateUi::StartItem(const std::string& itemName, float stepTime) { begin(stepTime, itemName); }

void ItemStateUi::StartItem(CellScript& slot) {
    CS = &slot;
    begin(kStep, slot.name);
}

void ItemStateUi::begin(float stepTime, std::string itemName) {
    switchPlayerBody(world(), false);
    for (const auto& segment : metters)
        if (segment) segment->setActive(false);
    m = 0;
    // One meter at a time: a new start replaces a pending one.
    stopRoutine("ItemUseProgress");
    // The name is handed over by value, because the routine goes on after the caller has returned
    // and the slot may have changed by then.
    startRoutine("ItemUseProgress", ItemUseProgress(stepTime, std::move(itemName)));
}

engine::Routine ItemStateUi::ItemUseProgress(float stepTime, std::string itemName) {
    for (;;) {
        co_await engine::WaitForSeconds{stepTime};
        // Checked after the wait, so the last segment stays lit for a full step: three segments
        // would take four waits before the effect.
        if (m >= kSegments) break;
        const auto lit = static_cast<std::size_t>(m);
        if (lit < metters.size() && metters[lit]) metters[lit]->setActive(true);
        ++m;
    }
    applyEffect(itemName);
    finish();
}

void ItemStateUi::finish() {
    if (auto* inventory = world().findObjectOfType<Inventory>()) inventory->useitem = false;
    switchPlayerBody(world(), true);
    gameObject().setActive(false);  // last: it ends this routine
}

}  // namespace items
