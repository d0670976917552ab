#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.hpp"
#include "engine/physics/raycast.hpp"

namespace engine {

class World;
class Collider;
class Rigidbody;
class CharacterController;
struct ColliderBody;

// The simulation of one world. Each fixed step it takes the poses of colliders from
// their transforms, moves rigid bodies, and reports trigger contacts:
//
// - A pair of colliders reports when at least one is a trigger and at least one moves
//   as a body (it has a Rigidbody on its object or above, or it is a CharacterController).
// - Enter in the first step the two overlap, stay in every later step they still do,
//   exit in the first step they no longer do. Teleports count as moves.
// - Messages go to every component, enabled or not, of each collider's object and of
//   its body's object, with the other collider; never to an inactive or destroyed object.
// - A collider that stops taking part (disabled, object deactivated or destroyed) ends its
//   pairs at once: the other side gets exit while the leaving collider still exists.
//
// Queries see the poses of the last fixed step or of the first query in a frame,
// whichever is later; call syncTransforms() after moving objects to query them at once.
class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 gravity() const;
    void setGravity(Vec3 g);

    // The nearest hit along the ray. Colliders that contain the origin are not hit.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kInfiniteDistance,
                                      LayerMask mask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore);
    // Every collider along the ray, nearest first, each once.
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfiniteDistance,
                                       LayerMask mask = kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore);
    // The first collider a sphere moved along the ray touches. Colliders the sphere
    // overlaps where it starts are not hit.
    std::optional<RaycastHit> sphereCast(const Ray& ray, float radius, float maxDistance = kInfiniteDistance,
                                         LayerMask mask = kDefaultRaycastLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore);

    // Makes two colliders pass through each other (and stop reporting triggers to each
    // other), or collide again. Kept until either is destroyed.
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool isIgnoringCollision(const Collider& a, const Collider& b) const;

    // Takes every collider's pose from its transform now.
    void syncTransforms();

    void onFixedStep(World& world, float dt) override;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// The world's simulation, added on first use.
PhysicsWorld& physics(World& world);

}  // namespace engine
