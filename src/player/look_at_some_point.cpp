/*
 * Each update aims at a point one unit below the target's position, easing the player's body
 * toward it and this node's own rotation back to level. With no target neither is touched.
 */
#include "player/look_at_some_point.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace player {

void LookAtSomePoint::start() { offset = {0, -1, 0}; }

void LookAtSomePoint::update() {
    if (!toLook) return;
    lookPoint = toLook->transform().position() + offset;
    // At speed 2 and a 0.02 s frame this is 0.04 of the remaining turn.
    const float t = engine::clamp01(speed * world().time().deltaTime);
    if (player) {
        engine::Transform& body = player->transform();
        const engine::Vec3 towards = lookPoint - body.position();
        // Standing on the point itself there is no direction to turn to.
        if (towards.sqrMagnitude() > 1e-8f)
            body.setLocalRotation(engine::slerp(body.localRotation(), engine::Quat::lookRotation(towards, engine::Vec3::up()), t));
    }
    transform().setLocalRotation(engine::slerp(transform().localRotation(), engine::Quat::identity(), t));
}

}  // namespace player
