/*
 * Drives a status screen from a single lockdown state, chosen by zone in start() and polled by
 * LockdownTick. While it lasts, BlinkScreens swaps the two pictures; when it ends, showClear
 * destroys the component, so this screen does not show a later lockdown.
 */
#include "devices/lockdown_monitor.hpp"

#include "creatures/api/creature_services.hpp"
#include "devices/missing_reference.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "world/room_templates.hpp"

namespace devices {

namespace {
void show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void LockDownMonitor::describeMethods(engine::MethodTable& m) const { m.add("LockdownTick", &LockDownMonitor::LockdownTick); }

void LockDownMonitor::start() {
    engine::World& w = world();
    if (zone == 1) {
        rt = w.findObjectOfType<world::RoomTemplates>();
        if (!rt) {
            reportMissing(*this, "world hub");
            w.destroy(*this);
            return;
        }
    } else {
        // The infection room is far from the monitors, where the culling has usually hidden it.
        zev008 = engine::findProvider<creatures::ZEV008Service>(w, true);
        if (!zev008) {  // a level without the infection room has no lockdown to show
            showClear();
            return;
        }
    }
    invokeRepeating("LockdownTick", kTickSeconds, kTickSeconds);
}

void LockDownMonitor::LockdownTick() {
    // A hub or room that has gone away counts as a lockdown that is over.
    const bool lasts = zone == 1 ? rt && rt->lczlockdown : zev008 && !zev008->getClosed();
    if (lasts) {
        BlinkScreens();
    } else {
        showClear();
    }
}

void LockDownMonitor::BlinkScreens() {
    // From phase 0 the first tick shows m1 and hides m2, and the second does the reverse.
    show(m1, blinkPhase == 0);
    show(m2, blinkPhase != 0);
    blinkPhase = blinkPhase == 0 ? 1 : 0;
}

void LockDownMonitor::showClear() {
    show(clear, true);
    show(m1, false);
    show(m2, false);
    // Destroying the component also ends the repeating tick.
    world().destroy(*this);
}

}  // namespace devices
