#include "world/zones/rooms_manager.hpp"

namespace world {
namespace {
void setAll(const std::vector<engine::Handle<engine::GameObject>>& rooms, bool active) {
    for (const auto& room : rooms)
        if (room) room->setActive(active);
}
}  // namespace

void RoomsManager::start() {
    startRoutine("ReparentAfterStart", ReparentAfterStart());
    startRoutine("WaitZone", WaitZone(4));
}

void RoomsManager::ChangeZone(int zone) {
    // Every deactivation comes first, so a room listed in two zones ends active when either is shown.
    setAll(LCZ, false);
    setAll(HCZ, false);
    setAll(EZ, false);
    if (zone == 1 || zone == 4) setAll(LCZ, true);
    if (zone == 2 || zone == 4) setAll(HCZ, true);
    if (zone == 3 || zone == 4) setAll(EZ, true);
}

engine::Routine RoomsManager::WaitZone(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    ChangeZone(1);
}

engine::Routine RoomsManager::ReparentAfterStart() {
    co_await engine::WaitForSeconds{3};
    engine::World& w = world();
    Player = w.findWithTag("Player");
    zev173 = w.findWithTag("zev173");
    // A scene without one of these simply skips its move.
    if (Player) Player->transform().setParent(nullptr, true);
    engine::GameObject* npcs = w.find("NPC's");
    if (zev173 && npcs) zev173->transform().setParent(&npcs->transform(), true);
}

}  // namespace world
