#pragma once
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Input;
class Transform;
class World;
}  // namespace engine

namespace player {

class LookAtSomePoint;

// The player's look, held by the first-person controller: the "Mouse X" axis
// turns the body about the vertical, "Mouse Y" pitches the camera within
// limits. While the scene's look-at component has a target, the look follows
// the body that component turns instead of fighting it.
class MouseLook {
public:
    float XSensitivity = 2;
    float YSensitivity = 2;
    bool clampVerticalRotation = true;
    float MinimumX = -90;  // degrees about the camera's x axis; negative looks up
    float MaximumX = 90;
    bool smooth = false;
    float smoothTime = 5;
    bool lockCursor = true;

    engine::Quat m_CharacterTargetRot;
    engine::Quat m_CameraTargetRot;
    bool m_cursorIsLocked = true;
    engine::Handle<LookAtSomePoint> point;

    void InitLook(engine::World& world, engine::Transform& character, engine::Transform& camera);
    void UpdateLook(engine::Input& input, float deltaTime, engine::Transform& character, engine::Transform& camera);
    // Limits a camera rotation's pitch to MinimumX..MaximumX.
    engine::Quat ClampPitch(engine::Quat q) const;
    void UpdateCursorLock(engine::Input& input);

private:
    void turnNormally(float deltaTime, float yaw, float pitch, engine::Transform& character, engine::Transform& camera);
};

}  // namespace player
