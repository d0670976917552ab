#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

struct ColliderBody;

enum class ForceMode {
    Force,    // mass * distance / time^2, spread over the next step
    Impulse,  // mass * distance / time, applied at once
};

// Makes the colliders on its object and below it one body. A kinematic body follows
// its transform and pushes what it meets; otherwise the simulation moves the object,
// colliding through the first enabled solid collider on the body's own object (the
// other colliders follow it for queries and triggers). Setting the transform of a
// simulated body moves it there. A disabled Rigidbody counts as none.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    bool isKinematic() const { return kinematic_; }
    void setIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool gravity);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    // Sweeps fast bodies so they do not pass through thin walls between steps.
    bool continuousCollision() const { return continuous_; }
    void setContinuousCollision(bool continuous);

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

    // A sleeping body stands still until something hits it, a force is added or wakeUp() is called.
    void sleep();
    void wakeUp();
    bool isSleeping() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    void bodyChanged();

    ColliderBody* simulated_ = nullptr;  // the collider the simulation moves this body through
    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    bool continuous_ = false;
    bool sleeping_ = false;  // kept while nothing simulates the body
    Vec3 velocity_;
    Vec3 angularVelocity_;
};

}  // namespace engine
