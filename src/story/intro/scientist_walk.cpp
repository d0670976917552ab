/*
 * A one-shot sequence: the trigger callback sets entered, and update then moves the scientist in a
 * straight line each frame until he reaches the point and the door has been dealt with, which
 * clears entered again.
 */
#include "story/intro/scientist_walk.hpp"

#include "devices/door_script.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"

namespace story {

void ScientistWalk::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    entered = true;
    // The volume fires once.
    if (auto* volume = gameObject().getComponent<engine::BoxCollider>()) volume->setEnabled(false);
}

void ScientistWalk::update() {
    if (!entered || !scientist || !point) return;
    engine::Transform& walker = scientist->transform();
    const engine::Vec3 to = point->transform().position();
    walker.setPosition(engine::moveTowards(walker.position(), to, kSpeed * world().time().deltaTime));
    // With the door not yet opened he waits here and entered stays true, so the door is used once
    // it opens.
    if (engine::distance(walker.position(), to) > kAtPoint || !door || !door->opened) return;
    door->UseDoor(true);
    entered = false;
}

}  // namespace story
