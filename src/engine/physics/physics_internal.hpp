#pragma once
// The simulation's own state; only the physics layer's sources include this.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

struct Pose {
    Vec3 position;
    Quat rotation;
    bool operator==(const Pose&) const = default;
};

inline btTransform toBt(const Pose& p) { return btTransform(toBt(p.rotation), toBt(p.position)); }

enum class BodyRole {
    Static,     // placed from its transform; nothing else moves it
    Kinematic,  // placed from its transform and pushes simulated bodies
    Dynamic,    // moved by the simulation, which writes its transform
};

// Triangles of one mesh revision, shared by every collider that uses the mesh.
struct TriangleMeshData {
    std::uint64_t revision = 0;
    std::vector<float> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

// A collider's object in the simulation.
struct ColliderBody {
    Collider* collider = nullptr;
    BodyRole role = BodyRole::Static;
    Handle<Rigidbody> rigidbody;  // the body it belongs to, as resolved when built
    bool mover = false;              // may be the moving side of a trigger pair
    std::shared_ptr<TriangleMeshData> mesh;
    std::uint64_t meshRevision = 0;  // of the collider's mesh when the shape was built
    std::unique_ptr<btCollisionShape> shape;  // none when it uses the mesh's shared shape as it is
    std::unique_ptr<btRigidBody> object;  // none when the shape is unusable
    Vec3 builtScale;                      // world scale the shape was built for
    Pose pose;                            // last pose given to or taken from the simulation
    Vec3 centerOffset;                    // Dynamic: shape origin in the object's frame, scaled
};

inline ColliderBody* simulationBody(const Collider& c) { return c.body_.get(); }

using PairKey = std::pair<std::uint64_t, std::uint64_t>;
inline PairKey pairKey(std::uint64_t a, std::uint64_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

enum class TriggerMessage { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerMessage message;
    Handle<Collider> receiver;
    Handle<Collider> other;
};

struct PhysicsWorld::Impl {
    explicit Impl(World& w);
    ~Impl();

    World& world;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Collider*> colliders;  // taking part, in the order they joined
    // Read every step, kept as flat lists rebuilt when membership or a body changes.
    struct SyncSlot {
        Collider* collider;
        ColliderBody* body;
        const Transform* transform;
        Vec3 center;
        bool upright;  // a character controller: never turns
        bool mesh;
    };
    std::vector<SyncSlot> slots;
    std::vector<Collider*> movers;     // bodies that may be the moving side of a trigger pair
    std::vector<Collider*> simulated;  // moved by the simulation
    bool listsValid = false;
    std::vector<Handle<Collider>> dirty;
    std::map<PairKey, std::pair<Handle<Collider>, Handle<Collider>>> pairs;  // trigger contacts
    std::set<PairKey> ignored;
    std::deque<TriggerEvent> events;
    bool dispatching = false;
    int rebalanceIn = 0;  // fixed steps until the broadphase is rebalanced
    std::uint64_t nextId = 1;
    std::uint64_t syncedFrame = 0;
    double syncedFixedTime = -1;
    struct CachedMesh {
        std::weak_ptr<Mesh> mesh;
        std::uint64_t revision = 0;
        std::weak_ptr<TriangleMeshData> data;
    };
    std::map<const Mesh*, CachedMesh> meshCache;

    // membership
    void join(Collider& c);
    void leave(Collider& c);
    void markDirty(Collider& c);
    void markBodyDirty(Rigidbody& rb);
    void flush();
    void rebuild(Collider& c);
    void destroyBody(Collider& c);
    void forget(Collider& c);
    template <class F>
    void forIgnoredPartners(const Collider& c, F&& f);

    // poses
    void prepareQueries();
    void refreshLists();
    void sync();
    void syncCollider(Collider& c);
    void place(Collider& c, ColliderBody& body, const Pose& pose, Vec3 scale);
    void writeBack();

    // shapes (collider_shapes.cpp)
    bool buildShape(Collider& c, ColliderBody& body);
    std::shared_ptr<TriangleMeshData> triangleData(const MeshPtr& mesh);

    // triggers (physics_triggers.cpp)
    void updateTriggers();
    void endPairsOf(Collider& c);
    void drainEvents();
    void deliver(const TriggerEvent& e);

    // filters shared by queries, sweeps and triggers
    bool isIgnored(const Collider& a, const Collider& b) const;
    static Collider* colliderOf(const btCollisionObject* o);
    static bool isSimulatedShape(const Rigidbody& rb, const Collider& c);
};

// The pose the simulation uses for a collider and the scale its shape is built for, from its transform.
void colliderPlacement(const Collider& c, Pose& pose, Vec3& scale);
Vec3 colliderCenter(const Collider& c);
Pose colliderPose(const Collider& c);
// The scale a collider's shape is built for.
Vec3 colliderScale(const Collider& c);
bool sameBody(const ColliderBody& a, const ColliderBody& b);

}  // namespace engine
