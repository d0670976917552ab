/*
 * Keeps a body's settings in fields and copies them into the live Bullet body when one is
 * attached, so a value set while nothing simulates the body is not lost. Mass, gravity, frozen
 * rotation and velocity are applied to that body in place. A change of kinematic or continuous
 * mode, and enabling or disabling, instead marks the body dirty in the PhysicsWorld. The motion
 * getters ask Bullet first and fall back to the fields.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/physics/physics_internal.hpp"

namespace engine {
namespace {

// Null both without a collider and when the collider holds no rigid body, so one check covers both
// cases.
btRigidBody* simulated(ColliderBody* body) { return body ? body->object.get() : nullptr; }

}  // namespace

Rigidbody::~Rigidbody() = default;

void Rigidbody::bodyChanged() {
    if (auto* world = this->world().system<PhysicsWorld>()) world->impl().markBodyDirty(*this);
}

void Rigidbody::onEnable() { bodyChanged(); }
void Rigidbody::onDisable() { bodyChanged(); }

void Rigidbody::setMass(float mass) {
    // Zero or less becomes 0.001, because Bullet takes a mass of zero to mean a static body.
    mass_ = mass > 0 ? mass : 1e-3f;
    if (btRigidBody* b = simulated(simulated_)) {
        btVector3 inertia(0, 0, 0);
        // Inertia depends on shape and mass together, so a new mass needs a new inertia, and then
        // a refreshed world-space tensor.
        b->getCollisionShape()->calculateLocalInertia(mass_, inertia);
        b->setMassProps(mass_, inertia);
        b->updateInertiaTensor();
    }
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    bodyChanged();
}

void Rigidbody::setUseGravity(bool gravity) {
    useGravity_ = gravity;
    if (btRigidBody* b = simulated(simulated_)) {
        auto* world = this->world().system<PhysicsWorld>();
        b->setGravity(gravity && world ? toBt(world->gravity()) : btVector3(0, 0, 0));
        // A sleeping body is not integrated, so without this it would ignore the new gravity.
        b->activate(true);
    }
}

void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (btRigidBody* b = simulated(simulated_)) {
        // The factor scales later angular changes only; spin the body already has must be cleared
        // separately.
        b->setAngularFactor(freeze ? 0.0f : 1.0f);
        if (freeze) b->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void Rigidbody::setContinuousCollision(bool continuous) {
    if (continuous_ == continuous) return;
    continuous_ = continuous;
    bodyChanged();
}

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = simulated(simulated_)) return fromBt(b->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
    velocity_ = v;
    if (btRigidBody* b = simulated(simulated_)) {
        b->setLinearVelocity(toBt(v));
        b->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = simulated(simulated_)) return fromBt(b->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    btRigidBody* b = simulated(simulated_);
    if (!b) return;
    if (mode == ForceMode::Impulse) b->applyCentralImpulse(toBt(force));
    else b->applyCentralForce(toBt(force));
    b->activate(true);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    btRigidBody* b = simulated(simulated_);
    if (!b) return;
    // Bullet wants the offset from the centre of mass, not a world point: point (2,1,0) with
    // centre (2,0,0) gives (0,1,0).
    btVector3 arm = toBt(worldPoint) - b->getCenterOfMassPosition();
    if (mode == ForceMode::Impulse) b->applyImpulse(toBt(force), arm);
    else b->applyForce(toBt(force), arm);
    b->activate(true);
}

void Rigidbody::sleep() {
    sleeping_ = true;
    if (btRigidBody* b = simulated(simulated_)) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::wakeUp() {
    sleeping_ = false;
    if (btRigidBody* b = simulated(simulated_)) b->activate(true);
}

bool Rigidbody::isSleeping() const {
    if (btRigidBody* b = simulated(simulated_)) return b->getActivationState() == ISLAND_SLEEPING;
    return sleeping_;
}

}  // namespace engine
