/*
 * Turns the mouse axes into body and camera rotations by way of two target rotations kept between
 * calls. InitLook has to run first: it copies the present rotations into the targets and finds the
 * look-at component. UpdateLook then adds the input to the targets and writes them to the
 * transforms, directly in look-at mode and through turnNormally otherwise.
 */
#include "player/mouse_look.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "player/look_at_some_point.hpp"

namespace player {

namespace {

// Below this the half-angle's tangent stops being a number.
constexpr float kSmallestW = 1e-6f;

}  // namespace

void MouseLook::InitLook(engine::World& world, engine::Transform& character, engine::Transform& camera) {
    m_CharacterTargetRot = character.localRotation();
    m_CameraTargetRot = camera.localRotation();
    point = world.findObjectOfType<LookAtSomePoint>();
}

engine::Quat MouseLook::ClampPitch(engine::Quat q) const {
    // A half turn has a w of exactly 0, and 0 / 0 in y or z would be no number.
    if (std::fabs(q.w) < kSmallestW) q.w = std::copysign(kSmallestW, q.w);
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1;
    // With w at 1, x is the tangent of half the pitch: x = 1 gives 2 * 45 = 90 degrees.
    float angle = 2.0f * engine::kRadToDeg * std::atan(q.x);
    angle = std::clamp(angle, MinimumX, MaximumX);
    // Dividing by 360 halves the angle and converts it to radians in one step, so a limit of 90
    // gives tan(45 degrees) = 1.
    q.x = std::tan(angle * engine::kPi / 360.0f);
    return q.normalized();
}

void MouseLook::UpdateLook(engine::Input& input, float deltaTime, engine::Transform& character,
                           engine::Transform& camera) {
    const float yaw = input.getAxis("Mouse X") * XSensitivity;
    const float pitch = input.getAxis("Mouse Y") * YSensitivity;

    if (point && point->toLook) {
        // An axis without input takes over what the look-at component has turned; otherwise the
        // old target would be written back over that turn.
        if (yaw == 0) m_CharacterTargetRot = character.localRotation();
        if (pitch == 0) m_CameraTargetRot = camera.localRotation();
        m_CharacterTargetRot = (m_CharacterTargetRot * engine::Quat::euler(0, yaw, 0)).normalized();
        m_CameraTargetRot = (m_CameraTargetRot * engine::Quat::euler(-pitch, 0, 0)).normalized();
        const engine::Vec3 e = m_CharacterTargetRot.eulerAngles();
        character.setLocalRotation(engine::Quat::euler(e.x, e.y, 0));
        camera.setLocalRotation(m_CameraTargetRot);
    } else {
        turnNormally(deltaTime, yaw, pitch, character, camera);
    }
    if (lockCursor) UpdateCursorLock(input);
}

void MouseLook::turnNormally(float deltaTime, float yaw, float pitch, engine::Transform& character,
                             engine::Transform& camera) {
    m_CharacterTargetRot = m_CharacterTargetRot * engine::Quat::euler(0, yaw, 0);
    // Only the yaw is kept, which stands the target upright again after look-at mode has pitched
    // the body.
    m_CharacterTargetRot = engine::Quat::euler(0, m_CharacterTargetRot.eulerAngles().y, 0);
    m_CameraTargetRot = (m_CameraTargetRot * engine::Quat::euler(-pitch, 0, 0)).normalized();
    if (clampVerticalRotation) m_CameraTargetRot = ClampPitch(m_CameraTargetRot);
    if (smooth) {
        const float t = engine::clamp01(smoothTime * deltaTime);
        character.setLocalRotation(engine::slerp(character.localRotation(), m_CharacterTargetRot, t));
        camera.setLocalRotation(engine::slerp(camera.localRotation(), m_CameraTargetRot, t));
    } else {
        character.setLocalRotation(m_CharacterTargetRot);
        camera.setLocalRotation(m_CameraTargetRot);
    }
}

void MouseLook::UpdateCursorLock(engine::Input& input) {
    // Escape is tested first, so it wins when both are released in the same frame.
    if (input.getKeyUp(engine::KeyCode::Escape)) {
        m_cursorIsLocked = false;
    } else if (input.getMouseButtonUp(0)) {
        m_cursorIsLocked = true;
    }
    input.setCursorLocked(m_cursorIsLocked);
    input.setCursorVisible(!m_cursorIsLocked);
}

}  // namespace player
