/*
 * Keeps yaw and pitch as plain numbers, taken once from the transform in start, and rebuilds the
 * rotation from them each update. Walking uses the yaw alone, so looking up or down neither slows
 * nor lifts it.
 */
#include "free_look_camera.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace app {

using namespace engine;

void FreeLookCamera::start() {
    Vec3 e = transform().eulerAngles();
    yaw_ = e.y;
    // Brings the angle into -180 to 180: 350 becomes -10, which the clamp in update would
    // otherwise turn into 85.
    pitch_ = e.x > 180 ? e.x - 360 : e.x;
}

void FreeLookCamera::update() {
    Input* input = world().system<Input>();
    if (!input) return;
    if (input->getKeyDown(KeyCode::Escape)) {
        input->setCursorLocked(false);
        input->setCursorVisible(true);
    } else if (input->getMouseButtonDown(0) && input->touchCount() == 0) {
        input->setCursorLocked(true);
        input->setCursorVisible(false);
    }
    // The mouse turns the view only while it is taken; fingers always do.
    if (input->cursorLocked() || input->touchCount() > 0) {
        yaw_ += input->getAxis("Mouse X") * degreesPerUnit;
        pitch_ = std::clamp(pitch_ - input->getAxis("Mouse Y") * degreesPerUnit, -85.0f, 85.0f);
    }
    transform().setRotation(Quat::euler(pitch_, yaw_, 0));

    Quat heading = Quat::euler(0, yaw_, 0);
    Vec3 move = heading * Vec3::right() * input->getAxis("Horizontal") + heading * Vec3::forward() * input->getAxis("Vertical");
    // Only longer moves are shortened, so a diagonal is no faster and a half-pushed stick still
    // walks slowly.
    if (move.sqrMagnitude() > 1) move = move.normalized();
    float speed = input->getKey(KeyCode::LeftShift) ? runSpeed : walkSpeed;
    transform().translate(move * (speed * world().time().deltaTime));
}

}  // namespace app
