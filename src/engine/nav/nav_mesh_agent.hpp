#pragma once
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class NavMeshPathStatus {
    Complete,  // the path reaches the destination
    Partial,   // the destination cannot be reached; the path ends as near to it as it can
    Invalid,   // no path
};

// Walks its object along the navigation mesh under it, every frame by the frame's
// scaled time: it accelerates up to speed, brakes to stop at the stopping distance,
// and turns its object about the vertical towards where it goes. The path follows
// changes of the mesh (obstacles, rebuilds) by itself. Setting the object's position
// from outside moves the agent there, as warp() does.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // Heads for the point of the mesh nearest to the destination. False when the agent
    // is not on a mesh or nothing on it is near the destination.
    bool setDestination(Vec3 destination);
    Vec3 destination() const { return destination_; }
    // Drops the destination and the path.
    void resetPath();
    // Puts the agent at the mesh point nearest to a position at once, keeping its destination.
    bool warp(Vec3 position);

    // A stopped agent slows to a halt and keeps its destination; clearing the flag walks on.
    bool isStopped() const { return stopped_; }
    void setIsStopped(bool stopped) { stopped_ = stopped; }

    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s < 0 ? 0 : s; }
    // Units per second squared; 0 means the agent never changes its speed.
    float acceleration() const { return acceleration_; }
    void setAcceleration(float a) { acceleration_ = a < 0 ? 0 : a; }
    // Degrees per second.
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float a) { angularSpeed_ = a < 0 ? 0 : a; }
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float d) { stoppingDistance_ = d < 0 ? 0 : d; }

    // Along the path to its end; 0 without a path.
    float remainingDistance() const;
    NavMeshPathStatus pathStatus() const { return status_; }
    bool hasPath() const;
    Vec3 velocity() const { return velocity_; }
    // Stands still at once, where a stopped agent would brake at its acceleration.
    void halt() { velocity_ = Vec3::zero(); }
    bool isOnNavMesh() const;

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct State;
    bool place(Vec3 position);
    bool ensurePlaced();
    void plan();
    void steer(float dt);
    void turn(float dt);

    std::unique_ptr<State> state_;
    Vec3 destination_;
    bool hasDestination_ = false;
    bool stopped_ = false;
    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    Vec3 velocity_;
    NavMeshPathStatus status_ = NavMeshPathStatus::Invalid;
};

}  // namespace engine
