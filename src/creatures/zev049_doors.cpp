// Which doors the plague doctor opens as it passes.
#include "creatures/api/creature_services.hpp"
#include "creatures/zev049_ai.hpp"
#include "devices/door_registry.hpp"
#include "devices/door_script.hpp"
#include "devices/testhand.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "world/room_templates.hpp"

namespace creatures {

namespace {

bool opens(engine::World& w, const devices::DoorScript& door, float playerDistance) {
    if (door.checkpoint2) {
        auto* infectionRoom = engine::findProvider<ZEV008Service>(w, true);  // usually culled, far away
        return !infectionRoom || infectionRoom->getClosed();
    }
    if (door.checkpoint) {
        auto* hub = w.findObjectOfType<world::RoomTemplates>();
        return !hub || !hub->lczlockdown;
    }
    if (door.elev) return false;
    if (door.key >= 1) return playerDistance >= ZEV049AI::kCardDoorPlayerFrom;
    // A plain door opens only when its button still works it.
    auto* button = door.gameObject().getComponentInChildren<devices::testhand>(true);
    return button && button->door;
}

}  // namespace

void ZEV049AI::OpenNearbyDoors() {
    engine::World& w = world();
    const engine::Vec3 at = transform().position();
    const float playerDistance = distanceToPlayer();
    for (devices::DoorScript* door : devices::DoorRegistry::of(w).activeDoors()) {
        if (door->opened || engine::distance(door->transform().position(), at) >= kDoorReach) continue;
        if (!opens(w, *door, playerDistance)) continue;
        door->setEnabled(true);
        if (door->anim) door->anim->setEnabled(true);
        door->Open049();
    }
}

}  // namespace creatures
