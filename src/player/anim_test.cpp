#include "player/anim_test.hpp"

#include "engine/core/transform.hpp"

namespace player {

void AnimTest::Death() {
    death = true;
    deathAngle = 0;
}

void AnimTest::ChangeRotation(float angle) {
    addRotAngle = angle;
    death = false;
    transform().setLocalPosition({0, 0, 0});
    transform().setLocalEulerAngles({0, 0, angle});
}

}  // namespace player
