/*
 * Turns input into the player's movement in two rhythms. update() runs per frame: it turns the
 * view, catches jump presses and watches for landing or leaving the ground. fixedUpdate() runs per
 * physics step: it picks the speed, builds m_MoveDirection and moves the controller. They share
 * m_JumpRequested, m_IsJumping and m_MoveDirection, whose y carries the vertical speed from step
 * to step while x and z are rebuilt each time.
 */
#include "player/first_person_controller.hpp"

#include "engine/core/fields.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "player/stamina.hpp"

namespace player {

namespace {

// Dividing by the squared length lets the normal have any length; one close to zero would blow up
// the division, so v comes back unchanged.
engine::Vec3 projectOnPlane(engine::Vec3 v, engine::Vec3 normal) {
    const float n2 = normal.sqrMagnitude();
    if (n2 < 1e-12f) return v;
    return v - normal * (engine::dot(v, normal) / n2);
}

}  // namespace

// The Set methods replace the whole target rotation, so the other two angles drop to 0. The Change
// methods multiply on the right, which turns about the target's own axes and keeps what was there.
void FirstPersonController::SetXVector(float v) { m_MouseLook.m_CharacterTargetRot = engine::Quat::euler(v, 0, 0); }
void FirstPersonController::SetYVector(float v) { m_MouseLook.m_CharacterTargetRot = engine::Quat::euler(0, v, 0); }
void FirstPersonController::SetZVector(float v) { m_MouseLook.m_CharacterTargetRot = engine::Quat::euler(0, 0, v); }
void FirstPersonController::ChangeXVector(float v) {
    m_MouseLook.m_CharacterTargetRot = m_MouseLook.m_CharacterTargetRot * engine::Quat::euler(v, 0, 0);
}
void FirstPersonController::ChangeYVector(float v) {
    m_MouseLook.m_CharacterTargetRot = m_MouseLook.m_CharacterTargetRot * engine::Quat::euler(0, v, 0);
}
void FirstPersonController::ChangeZVector(float v) {
    m_MouseLook.m_CharacterTargetRot = m_MouseLook.m_CharacterTargetRot * engine::Quat::euler(0, 0, v);
}

void FirstPersonController::start() {
    engine::World& w = world();
    m_Stamina = w.findObjectOfType<Stamina>();
    m_Controller = gameObject().getComponent<engine::CharacterController>();
    m_Camera = engine::Camera::main(w);
    if (m_Camera) m_FovKick.Setup(*m_Camera);
    m_IsJumping = false;
    if (m_Camera) m_MouseLook.InitLook(w, transform(), m_Camera->transform());
}

void FirstPersonController::update() {
    engine::World& w = world();
    engine::Input* input = w.system<engine::Input>();
    if (input && m_Camera) m_MouseLook.UpdateLook(*input, w.time().deltaTime, transform(), m_Camera->transform());
    // A press shows for a single frame, which may have no physics step, so it is held until a
    // grounded step uses it up. A press in mid-air therefore jumps on landing.
    if (!m_JumpRequested && input) m_JumpRequested = input->getButtonDown("Jump");
    if (!m_Controller) return;
    const bool grounded = m_Controller->isGrounded();
    if (grounded && !m_WasGrounded) {
        m_MoveDirection.y = 0;
        m_IsJumping = false;
    }
    // Walking off an edge leaves the downward sticking speed in y; clearing it starts the fall
    // from rest. A jump is excluded, as it would lose its upward speed.
    if (!grounded && !m_IsJumping && m_WasGrounded) m_MoveDirection.y = 0;
    m_WasGrounded = grounded;
}

float FirstPersonController::ReadMoveInput() {
    const engine::Input* input = world().system<engine::Input>();
    m_InputVector = input ? engine::Vec2{input->getAxis("Horizontal"), input->getAxis("Vertical")} : engine::Vec2{};
    const bool wasWalking = m_IsWalking;
    m_IsWalking = !(m_Stamina && m_Stamina->run);
    if (canrun && input && input->getKey(engine::KeyCode::LeftShift)) m_IsWalking = false;
    const float speed = m_IsWalking ? m_WalkSpeed : m_RunSpeed;
    if (m_IsWalking != wasWalking && m_UseFovKick && m_Controller && m_Controller->velocity().sqrMagnitude() > 0) {
        // Ends a kick still running the other way, so two don't pull at the field of view
        // together. It stops every routine on this component, which matters if another is added.
        stopAllRoutines();
        startRoutine(m_IsWalking ? m_FovKick.FOVKickDown() : m_FovKick.FOVKickUp());
    }
    return speed;
}

void FirstPersonController::fixedUpdate() {
    const float speed = ReadMoveInput();
    if (!m_Controller) return;
    engine::World& w = world();
    const float dt = w.time().fixedDeltaTime;

    engine::Vec3 desired = transform().forward() * m_InputVector.y + transform().right() * m_InputVector.x;
    engine::PhysicsWorld& physics = engine::physics(w);
    // Bends the movement along the ground below. On a slope with normal (0, 0.8, -0.6), forward
    // (0, 0, 1) becomes (0, 0.48, 0.64), normalized (0, 0.6, 0.8); only x and z are used, so speed
    // 3 gives 2.4 across the ground.
    if (auto hit = physics.sphereCast({transform().position(), engine::Vec3::down()}, m_Controller->radius(),
                                      m_Controller->height() / 2, engine::kAllLayers, engine::QueryTriggers::Ignore))
        desired = projectOnPlane(desired, hit->normal);
    // Keeps diagonal input from being faster than straight input; a half-pushed axis also moves at
    // full speed.
    desired = desired.normalized();

    m_MoveDirection.x = desired.x * speed;
    m_MoveDirection.z = desired.z * speed;
    if (m_Controller->isGrounded()) {
        // A steady downward push keeps the controller in contact with the floor, so that the next
        // step still counts as grounded and can jump.
        m_MoveDirection.y = -m_StickToGroundForce;
        if (m_JumpRequested) {
            m_MoveDirection.y = m_JumpSpeed;
            m_JumpRequested = false;
            m_IsJumping = true;
        }
    } else {
        // Here dt turns acceleration into speed; the move below applies it again to turn speed
        // into distance.
        m_MoveDirection += physics.gravity() * m_GravityMultiplier * dt;
    }
    m_CollisionFlags = m_Controller->move(m_MoveDirection * dt);

    if (m_MouseLook.lockCursor)
        if (engine::Input* input = w.system<engine::Input>()) m_MouseLook.UpdateCursorLock(*input);
}

void FirstPersonController::onControllerColliderHit(const engine::ControllerHit& hit) {
    // Walking on the floor the last move touched only the ground: nothing to push yet.
    if (m_CollisionFlags == engine::kCollidedBelow) return;
    engine::Rigidbody* body = hit.rigidbody;
    if (!body || body->isKinematic() || !m_Controller) return;
    // The push grows with the player's speed, and as an impulse it moves heavy bodies less than
    // light ones.
    body->addForceAtPosition(m_Controller->velocity() * kPushFactor, hit.point, engine::ForceMode::Impulse);
}

}  // namespace player

namespace player {

void FirstPersonController::describeFields(engine::FieldTable& f) const {
    // While the player walks, AnimTest::setSpeeds rewrites both speeds each frame on the
    // controller it holds, so values set here last only until then.
    f.add("m_WalkSpeed", &FirstPersonController::m_WalkSpeed).add("m_RunSpeed", &FirstPersonController::m_RunSpeed);
}

}  // namespace player
