/*
 * Makes the player blink at a fast pace while inside the gas without a suitable mask. Entering
 * starts a tick that schedules itself again until it finds the player gone.
 */
#include "devices/gas_trigger.hpp"

#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "items/api/items_status.hpp"
#include "player/api/player_services.hpp"

namespace devices {

namespace {

// Only the gas masks of the first three kinds keep the gas out.
bool protectedFromGas(engine::World& w) {
    auto* worn = engine::findProvider<items::ItemsStatusService>(w);
    // With no status service the head slot counts as 0, which is unprotected.
    const int head = worn ? worn->getS1() : 0;
    return head == 1 || head == 2 || head == 3;
}

}  // namespace

void GasTrigger::describeMethods(engine::MethodTable& m) const { m.add("GasTick", &GasTrigger::GasTick); }

void GasTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    playerInside = true;
    GasTick();
}

void GasTrigger::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) playerInside = false;
}

void GasTrigger::GasTick() {
    if (!playerInside) return;
    engine::World& w = world();
    if (!protectedFromGas(w))
        if (auto* blink = engine::findProvider<player::BlinkService>(w)) {
            blink->setBlinkEffectTimer(kFastPaceSteps);
            blink->setBlinkEffect(0);
        }
    // Scheduled even while a mask protects, so that taking it off inside the gas tells at the next
    // tick.
    invoke("GasTick", kTickSeconds);
}

}  // namespace devices
