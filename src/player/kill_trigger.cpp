/*
 * Ignores all but player colliders, takes the health from the collider's object or else from the
 * world, and passes it kKill with the message.
 */
#include "player/kill_trigger.hpp"

#include "engine/core/world.hpp"
#include "player/health.hpp"
#include "world/triggers/player_tag.hpp"

namespace player {

void KillTrigger::onTriggerEnter(engine::Collider& other) {
    if (!world::isPlayer(other)) return;
    auto* health = other.gameObject().getComponent<Health>();
    if (!health) health = world().findObjectOfType<Health>();
    if (health) health->ChangeHealthWithoutBlood(kKill, message);
}

}  // namespace player
