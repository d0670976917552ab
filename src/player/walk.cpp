/*
 * Each frame passes the movement axes to the AnimTest on the same object and picks its running or
 * walking rhythm.
 */
#include "player/walk.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "player/anim_test.hpp"
#include "player/first_person_controller.hpp"
#include "player/stamina.hpp"

namespace player {

void Walk::start() { stamina = world().findObjectOfType<Stamina>(); }

void Walk::update() {
    auto* animation = gameObject().getComponent<AnimTest>();
    if (!animation) return;
    const engine::Input* input = world().system<engine::Input>();
    animation->walk = input && (input->getAxis("Horizontal") != 0 || input->getAxis("Vertical") != 0);
    // Running needs the meter's run toggle and the controller's canrun together; a missing handle
    // on either side counts as walking.
    const bool running = stamina && stamina->run && fpc && fpc->canrun;
    animation->frequency = running ? kRunFrequency : AnimTest::kWalkFrequency;
    animation->amplitude = running ? kRunAmplitude : AnimTest::kWalkAmplitude;
}

}  // namespace player
