#pragma once
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "player/fov_kick.hpp"
#include "player/mouse_look.hpp"
#include "player/api/player_services.hpp"

namespace engine {
class Camera;
class CharacterController;
}  // namespace engine

namespace player {

class Stamina;

// The player's body and eyes, beside the character controller on the player
// object: each physics step it walks or runs, jumps, falls and sticks to the
// ground and pushes loose bodies it walks into; each frame its look turns the
// body and the camera. The walking and running speeds are written from outside.
class FirstPersonController : public engine::Component, public FirstPersonControllerService {
public:
    static constexpr float kPushFactor = 0.1f;

    float getWalkSpeed() const override { return m_WalkSpeed; }
    void setWalkSpeed(float speed) override { m_WalkSpeed = speed; }
    float getRunSpeed() const override { return m_RunSpeed; }
    void setRunSpeed(float speed) override { m_RunSpeed = speed; }

    bool m_IsWalking = true;
    float m_WalkSpeed = 0;
    float m_RunSpeed = 7;
    float m_JumpSpeed = 5;
    float m_StickToGroundForce = 10;
    float m_GravityMultiplier = 2;
    MouseLook m_MouseLook;
    bool m_UseFovKick = true;
    FovKick m_FovKick;
    bool canrun = true;

    // Turns the look's body target, for scene animations and controls.
    void SetXVector(float v);
    void SetYVector(float v);
    void SetZVector(float v);
    void ChangeXVector(float v);
    void ChangeYVector(float v);
    void ChangeZVector(float v);

    bool isJumping() const { return m_IsJumping; }
    engine::Vec3 moveDirection() const { return m_MoveDirection; }

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onControllerColliderHit(const engine::ControllerHit& hit) override;
    void describeFields(engine::FieldTable& f) const override;

private:
    float ReadMoveInput();

    engine::Handle<engine::Camera> m_Camera;
    bool m_JumpRequested = false;
    engine::Vec2 m_InputVector;
    engine::Vec3 m_MoveDirection;
    engine::Handle<engine::CharacterController> m_Controller;
    std::uint8_t m_CollisionFlags = 0;
    bool m_WasGrounded = false;
    bool m_IsJumping = false;
    engine::Handle<Stamina> m_Stamina;
};

}  // namespace player
