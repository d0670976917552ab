/*
 * Moves each leaf in a straight line at constant speed. The door record is read anew on every
 * update, so a door reversed halfway turns back from where its leaves stand.
 */
#include "builtin/door_motion.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace builtin {

void DoorMotion::awake() {
    door_ = gameObject().getComponent<devices::DoorScript>();
    animation_ = gameObject().getComponent<engine::Animator>();
}

void DoorMotion::update() {
    if (!door_ || !animation_ || !animation_->isActiveAndEnabled()) return;  // an inert door stays as it stands
    const float step = speed * world().time().deltaTime;
    for (int i = 0; i < 2; ++i) {
        if (!leaves[i]) continue;
        engine::Transform& t = leaves[i]->transform();
        engine::Vec3 target = door_->opened ? openAt[i] : closedAt[i];
        engine::Vec3 to = target - t.localPosition();
        float left = to.magnitude();
        // Taking the target itself for the last stretch prevents overshoot and keeps a leaf
        // already there, with left at 0, from dividing by zero.
        t.setLocalPosition(left <= step ? target : t.localPosition() + to * (step / left));
    }
}

}  // namespace builtin
