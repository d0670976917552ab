// The last steps of a full load, which the door spawner calls once the doors stand.
#include "creatures/zev173_ai.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/character_controller.hpp"
#include "player/first_person_controller.hpp"
#include "save/game/save_load.hpp"

namespace save {

namespace {
constexpr float kStatueSpeed = 30;
}

// Without an object tagged Player nothing happens; a missing component is skipped and the other
// one is still switched on.
void SaveLoad::enablePlayerMovement() {
    engine::GameObject* player = world().findWithTag("Player");
    if (!player) return;
    if (auto* body = player->getComponent<engine::CharacterController>()) body->setEnabled(true);
    if (auto* controller = player->getComponent<player::FirstPersonController>()) controller->setEnabled(true);
}

void SaveLoad::restoreStatue() {
    auto* statue = world().findObjectOfType<creatures::ZEV173AI>(true);
    if (!statue) return;
    // The freedom is taken from this component's canMove173, which must hold the saved value
    // before the hand-over; the speed is the fixed 30, whatever the agent had before.
    statue->canMove = canMove173;
    if (auto* agent = statue->gameObject().getComponent<engine::NavMeshAgent>()) agent->setSpeed(kStatueSpeed);
}

}  // namespace save
