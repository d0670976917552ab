/*
 * Moves one object towards another in a straight line each frame and removes the host once they
 * are less than one unit apart; if either is gone, it does nothing.
 */
#include "events/testroom1048.hpp"

#include "engine/core/engine.hpp"

namespace events {

void testroom1048::update() {
    if (!zev1048 || !point) return;
    engine::Transform& bear = zev1048->transform();
    const engine::Vec3 to = point->transform().position();
    if (engine::distance(bear.position(), to) < kArrived) {
        world().destroy(gameObject());
        return;
    }
    // At 1.2 units per second a frame of 0.02 seconds moves it 0.024 units.
    bear.setPosition(engine::moveTowards(bear.position(), to, speed * world().time().deltaTime));
}

EventScript testroom1048::script() {
    return {false, [](engine::GameObject& host, engine::GameObject&) {
                auto& walk = host.addComponent<testroom1048>();
                walk.zev1048 = partOf(host, "1048");
                walk.point = partOf(host, "Point");
                walk.speed = 1.2f;
            }};
}

}  // namespace events
