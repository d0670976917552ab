/*
 * Keeps one Bullet body per collider in step with the object transforms and runs the fixed step.
 * Colliders enter through join and go through leave or forget; joining and changes to ignored
 * pairs only mark colliders dirty, and flush rebuilds them before the next sync or query. A fixed
 * step copies transforms into Bullet, simulates, writes the simulated poses back and then looks
 * for trigger contacts, in that order. The lists slots, movers and simulated are caches: code that
 * adds, removes or replaces a body must clear listsValid. Motion survives a rebuild because
 * destroyBody saves it on the Rigidbody and rebuild reads it back.
 */
#include "engine/physics/physics_world.hpp"

#include <algorithm>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_internal.hpp"
#include "engine/physics/raycast.hpp"

namespace engine {
namespace {

constexpr float kFriction = 0.6f;
constexpr float kAngularDamping = 0.05f;
// The limit is exclusive: a flush that rebuilds 64 colliders does not rebalance, one that rebuilds
// 65 does.
constexpr std::size_t kRebalanceAfter = 64;
constexpr int kSettleSteps = 3;

// Simulated bodies meet everything solid; fixed and kinematic shapes only meet simulated
// bodies; triggers meet nothing in the simulation, because trigger contacts and queries
// do their own filtering.
int groupOf(BodyRole role, bool trigger) {
    if (trigger) return btBroadphaseProxy::SensorTrigger;
    switch (role) {
        case BodyRole::Static: return btBroadphaseProxy::StaticFilter;
        case BodyRole::Kinematic: return btBroadphaseProxy::KinematicFilter;
        case BodyRole::Dynamic: return btBroadphaseProxy::DefaultFilter;
    }
    return btBroadphaseProxy::DefaultFilter;
}

// Bullet lets a pair collide only if each side's group is in the other side's mask. A static and a
// dynamic shape pass both ways; two static shapes fail, because their mask holds only
// DefaultFilter.
int maskOf(BodyRole role, bool trigger) {
    if (trigger) return 0;
    if (role == BodyRole::Dynamic)
        return btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter;
    return btBroadphaseProxy::DefaultFilter;
}

// From the object's world pose to the collider's.
void placement(const Transform& t, Vec3 center, bool upright, Pose& pose, Vec3& scale) {
    Vec3 position, lossy;
    Quat rotation;
    t.getWorldPose(position, rotation, lossy);
    // Controllers stay upright and unscaled: the object's rotation turns the centre offset but not
    // the shape, and its scale is ignored.
    if (upright) {
        pose = {position + rotation * center, Quat::identity()};
        scale = Vec3::one();
        return;
    }
    // The centre is scaled first and rotated after. With scale (2,1,1) and centre (1,0,0) the
    // offset is (2,0,0) before rotation.
    pose = {position + rotation * engine::scale(lossy, center), rotation};
    // A mirrored object, say scale -2, still needs a shape of size 2; the sign has already acted
    // on the centre above.
    scale = {std::fabs(lossy.x), std::fabs(lossy.y), std::fabs(lossy.z)};
}

}  // namespace

Vec3 colliderCenter(const Collider& c) {
    switch (c.shape()) {
        case Collider::Shape::Box: return static_cast<const BoxCollider&>(c).center();
        case Collider::Shape::Sphere: return static_cast<const SphereCollider&>(c).center();
        case Collider::Shape::Capsule: return static_cast<const CapsuleCollider&>(c).center();
        case Collider::Shape::Controller: return static_cast<const CharacterController&>(c).center();
        case Collider::Shape::Mesh: return Vec3::zero();
    }
    return Vec3::zero();
}

// Gives pose and scale from one read of the transform. colliderPose and colliderScale each repeat
// that read, so call this when both are needed.
void colliderPlacement(const Collider& c, Pose& pose, Vec3& scale) {
    placement(c.transform(), colliderCenter(c), c.shape() == Collider::Shape::Controller, pose, scale);
}

Pose colliderPose(const Collider& c) {
    Pose pose;
    Vec3 scale;
    colliderPlacement(c, pose, scale);
    return pose;
}

Vec3 colliderScale(const Collider& c) {
    Pose pose;
    Vec3 scale;
    colliderPlacement(c, pose, scale);
    return scale;
}

bool sameBody(const ColliderBody& a, const ColliderBody& b) {
    // Needed for colliders without a Rigidbody that share an object. The null check on ra below
    // keeps two unrelated colliders without a body from counting as one.
    if (&a.collider->gameObject() == &b.collider->gameObject()) return true;
    Rigidbody* ra = a.rigidbody.get();
    return ra && ra == b.rigidbody.get();
}

PhysicsWorld::Impl::Impl(World& w) : world(w) {
    dynamics.setGravity(btVector3(0, -9.81f, 0));
    // Bullet then refreshes the bounding boxes of active objects only, so place must update the
    // box of whatever it moves.
    dynamics.setForceUpdateAllAabbs(false);
}

// Bodies are taken out while the simulation still exists, and physics_ is cleared so that
// colliders which live longer do not point to a dead world. No exit messages are sent.
PhysicsWorld::Impl::~Impl() {
    for (Collider* c : colliders) {
        destroyBody(*c);
        c->physics_ = nullptr;
    }
    colliders.clear();
}

Collider* PhysicsWorld::Impl::colliderOf(const btCollisionObject* o) {
    return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

// The collider a simulated body collides through: the first solid one taking part on the body's own object.
bool PhysicsWorld::Impl::isSimulatedShape(const Rigidbody& rb, const Collider& c) {
    // The first eligible component decides the answer. With a solid box and then a solid sphere on
    // the body's object, the box is simulated and the sphere becomes kinematic; a collider on a
    // child object gets false.
    for (const auto& component : rb.gameObject().components()) {
        auto* candidate = dynamic_cast<const Collider*>(component.get());
        if (!candidate || !candidate->physics_ || candidate->isTrigger() ||
            candidate->shape() == Collider::Shape::Controller)
            continue;
        return candidate == &c;
    }
    return false;
}

bool PhysicsWorld::Impl::isIgnored(const Collider& a, const Collider& b) const {
    return !ignored.empty() && ignored.count(pairKey(a.id_, b.id_)) > 0;
}

// ---------------------------------------------------------------- membership

void PhysicsWorld::Impl::join(Collider& c) {
    // An id is given once and kept when the collider leaves and joins again, so its ignored pairs
    // still apply. Zero means no id yet.
    if (c.id_ == 0) c.id_ = nextId++;
    colliders.push_back(&c);
    listsValid = false;
    markDirty(c);
    // A newcomer can change which collider the body is simulated through, so the body's other
    // colliders are rebuilt too.
    if (Rigidbody* rb = c.attachedRigidbody()) markBodyDirty(*rb);
}

void PhysicsWorld::Impl::leave(Collider& c) {
    // Read before destroyBody, which frees the record that holds it.
    Rigidbody* rb = c.body_ ? c.body_->rigidbody.get() : nullptr;
    destroyBody(c);
    std::erase(colliders, &c);
    listsValid = false;
    c.physics_ = nullptr;
    // Comes after physics_ is cleared, so the rebuild passes over this collider and the next solid
    // one on the body's object can take its place.
    if (rb) markBodyDirty(*rb);
    // Last, because it may run listeners at once, and they must find the collider already out of
    // the lists.
    endPairsOf(c);
}

void PhysicsWorld::Impl::forget(Collider& c) {
    destroyBody(c);
    std::erase(colliders, &c);
    listsValid = false;
    // The pairs vanish silently here, while leave sends exit messages through endPairsOf.
    std::erase_if(pairs, [&](const auto& p) { return p.first.first == c.id_ || p.first.second == c.id_; });
    c.physics_ = nullptr;
}

template <class F>
void PhysicsWorld::Impl::forIgnoredPartners(const Collider& c, F&& f) {
    for (const PairKey& key : ignored) {
        if (key.first != c.id_ && key.second != c.id_) continue;
        // With key (3,8) and c as 8, the partner is 3. A partner without a Bullet object is
        // skipped; the link is made when that one is rebuilt.
        std::uint64_t other = key.first == c.id_ ? key.second : key.first;
        for (Collider* o : colliders)
            if (o->id_ == other && o->body_ && o->body_->object) f(*o->body_->object);
    }
}

// Stored as a handle, so a collider destroyed before the next flush reads as null there.
void PhysicsWorld::Impl::markDirty(Collider& c) { dirty.emplace_back(&c); }

void PhysicsWorld::Impl::markBodyDirty(Rigidbody& rb) {
    // The first test finds colliders built for this body even if they have been moved away from it
    // since; the second finds those below it now.
    for (Collider* c : colliders)
        if ((c->body_ && c->body_->rigidbody.get() == &rb) || c->transform().isChildOf(rb.transform())) markDirty(*c);
}

void PhysicsWorld::Impl::flush() {
    std::size_t rebuilt = 0;
    while (!dirty.empty()) {
        // Colliders marked while a batch is being rebuilt land in a fresh list and are handled in
        // the next round.
        auto batch = std::move(dirty);
        dirty.clear();
        std::set<Collider*> done;
        for (auto& h : batch) {
            Collider* c = h.get();
            // A collider may be marked several times or have left since; it is rebuilt once per
            // batch, and not at all without physics_.
            if (c && c->physics_ && done.insert(c).second) {
                rebuild(*c);
                ++rebuilt;
            }
        }
    }
    // After a scene or a room comes in, the tree that queries walk is rebalanced at
    // once and again when the new shapes have moved to its part for still objects.
    if (rebuilt > kRebalanceAfter) {
        broadphase.optimize();
        rebalanceIn = kSettleSteps;
    }
}

void PhysicsWorld::Impl::destroyBody(Collider& c) {
    if (!c.body_) return;
    listsValid = false;
    ColliderBody& body = *c.body_;
    // Only the collider that the body is simulated through carries its motion. Saving it here lets
    // a rebuild go on at the same speed, or asleep.
    if (Rigidbody* rb = body.rigidbody.get(); rb && rb->simulated_ == &body) {
        rb->velocity_ = fromBt(body.object->getLinearVelocity());
        rb->angularVelocity_ = fromBt(body.object->getAngularVelocity());
        rb->sleeping_ = body.object->getActivationState() == ISLAND_SLEEPING;
        rb->simulated_ = nullptr;
    }
    if (body.object) {
        // Partners hold a pointer to this object in their ignore lists, so it must be removed
        // before the object is freed.
        forIgnoredPartners(c, [&](btRigidBody& other) { other.setIgnoreCollisionCheck(body.object.get(), false); });
        dynamics.removeRigidBody(body.object.get());
    }
    c.body_.reset();
}

void PhysicsWorld::Impl::rebuild(Collider& c) {
    destroyBody(c);
    listsValid = false;
    auto body = std::make_unique<ColliderBody>();
    body->collider = &c;
    Rigidbody* rb = c.attachedRigidbody();
    body->rigidbody = rb;
    const bool controller = c.shape() == Collider::Shape::Controller;
    // Any Rigidbody makes a mover, kinematic or not, so triggers under a kinematic body still look
    // for contacts.
    body->mover = controller || rb;
    if (controller) {
        body->role = BodyRole::Kinematic;
    } else if (rb) {
        bool simulated = !rb->isKinematic() && !c.isTrigger() && isSimulatedShape(*rb, c);
        body->role = simulated ? BodyRole::Dynamic : BodyRole::Kinematic;
    }
    // The record is kept even without an object: it still gets a slot, so sync can notice a new
    // mesh revision and try again.
    if (!buildShape(c, *body)) {
        c.body_ = std::move(body);
        return;
    }
    body->pose = colliderPose(c);
    btCollisionShape* shape = body->shape ? body->shape.get() : body->mesh->shape.get();
    const bool dynamic = body->role == BodyRole::Dynamic;
    // Bullet treats mass 0 as static, so a simulated body gets at least 0.001.
    const float mass = dynamic ? std::max(rb->mass(), 1e-3f) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (dynamic) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = toBt(body->pose);
    info.m_friction = kFriction;
    info.m_restitution = 0;
    info.m_angularDamping = kAngularDamping;
    body->object = std::make_unique<btRigidBody>(info);
    btRigidBody& object = *body->object;
    object.setUserPointer(&c);
    int flags = object.getCollisionFlags();
    if (body->role == BodyRole::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (body->role == BodyRole::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // Bullet skips a pair when both objects are inactive. A kinematic object that stays active
    // keeps its contacts with sleeping bodies.
    if (body->role == BodyRole::Kinematic) object.setActivationState(DISABLE_DEACTIVATION);
    if (dynamic) {
        Vec3 origin = c.transform().position();
        // The offset from object to shape centre, in the object's own axes. With the object at
        // (0,1,0), unrotated, and the centre at (0,1.5,0) it is (0,0.5,0); writeBack subtracts it
        // again.
        body->centerOffset = c.transform().rotation().inverse() * (body->pose.position - origin);
        // Must be set before addRigidBody, which would otherwise give the body the world's gravity
        // even when useGravity is off.
        object.setFlags(object.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }
    dynamics.addRigidBody(&object, groupOf(body->role, c.isTrigger()), maskOf(body->role, c.isTrigger()));
    if (dynamic) {
        rb->simulated_ = body.get();
        object.setGravity(rb->useGravity() ? dynamics.getGravity() : btVector3(0, 0, 0));
        object.setAngularFactor(rb->freezeRotation() ? 0.0f : 1.0f);
        if (rb->continuousCollision()) {
            btVector3 lo, hi;
            shape->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 extent = (hi - lo) * 0.5f;
            // For a box of 2 by 1 by 4 the half extents are 1, 0.5 and 2, so smallest is 0.5.
            // Moves of more than 0.25 in a step are then swept with a sphere of radius 0.2.
            float smallest = std::min({extent.x(), extent.y(), extent.z()});
            object.setCcdMotionThreshold(smallest * 0.5f);
            object.setCcdSweptSphereRadius(smallest * 0.4f);
        }
        object.setLinearVelocity(toBt(rb->velocity_));
        object.setAngularVelocity(toBt(rb->angularVelocity_));
        if (rb->sleeping_) object.setActivationState(ISLAND_SLEEPING);
    }
    // Each object keeps its own ignore list, so the link is set on both sides.
    forIgnoredPartners(c, [&](btRigidBody& other) {
        object.setIgnoreCollisionCheck(&other, true);
        other.setIgnoreCollisionCheck(&object, true);
    });
    c.body_ = std::move(body);
}

// ---------------------------------------------------------------- poses

void PhysicsWorld::Impl::prepareQueries() {
    flush();
    const Time& t = world.time();
    // The last sync serves further queries while both the frame count and the fixed time are
    // unchanged, so many queries in one frame cost one pass over the colliders.
    if (syncedFrame != t.frameCount || syncedFixedTime != t.fixedTime) sync();
}

void PhysicsWorld::Impl::refreshLists() {
    if (listsValid) return;
    slots.clear();
    movers.clear();
    simulated.clear();
    for (Collider* c : colliders) {
        ColliderBody* body = c->body_.get();
        if (!body) continue;
        // Slots hold raw body pointers and a copy of the centre, so a replaced body or a changed
        // centre is seen only after the lists are refreshed.
        slots.push_back({c, body, &c->transform(), colliderCenter(*c), c->shape() == Collider::Shape::Controller,
                         c->shape() == Collider::Shape::Mesh});
        // Bodies without an object keep their slot but stay out of movers and simulated, whose
        // users dereference the object unchecked.
        if (!body->object) continue;
        if (body->mover) movers.push_back(c);
        if (body->role == BodyRole::Dynamic) simulated.push_back(c);
    }
    listsValid = true;
}

void PhysicsWorld::Impl::sync() {
    flush();
    refreshLists();
    for (const SyncSlot& s : slots) {
        ColliderBody& body = *s.body;
        // A rebuild below leaves the lists stale, but only for the collider it rebuilt.
        if (s.mesh) {
            const MeshPtr& mesh = static_cast<MeshCollider&>(*s.collider).sharedMesh();
            if (mesh && mesh->revision != body.meshRevision) {
                rebuild(*s.collider);
                // rebuild has freed body and already took the current pose, so nothing below may
                // run for this slot.
                continue;
            }
        }
        if (!body.object) continue;
        Pose pose;
        Vec3 scale;
        placement(*s.transform, s.center, s.upright, pose, scale);
        place(*s.collider, body, pose, scale);
    }
    syncedFrame = world.time().frameCount;
    syncedFixedTime = world.time().fixedTime;
}

void PhysicsWorld::Impl::syncCollider(Collider& c) {
    ColliderBody* body = c.body_.get();
    if (!body || !body->object) return;
    Pose pose;
    Vec3 scale;
    colliderPlacement(c, pose, scale);
    place(c, *body, pose, scale);
}

void PhysicsWorld::Impl::place(Collider& c, ColliderBody& body, const Pose& pose, Vec3 scale) {
    // Shapes are built for one scale, so a new scale needs a new body. The rebuild frees body,
    // hence the return.
    if (scale != body.builtScale) {
        rebuild(c);
        return;
    }
    // An unchanged pose leaves the object alone; otherwise the activate call below would wake
    // resting bodies at every sync.
    if (pose == body.pose) return;
    // An object sent to no place at all keeps its last place in the simulation.
    if (!isFinite(pose.position) || !std::isfinite(pose.rotation.w)) return;
    body.pose = pose;
    btRigidBody& object = *body.object;
    object.setWorldTransform(toBt(pose));
    if (body.role == BodyRole::Dynamic) {
        // Bullet keeps this second transform for its own prediction, and it would still hold the
        // old place.
        object.setInterpolationWorldTransform(object.getWorldTransform());
        object.activate(true);
    }
    dynamics.updateSingleAabb(&object);
}

void PhysicsWorld::Impl::writeBack() {
    // The sync before the step may have rebuilt bodies and left the lists stale.
    refreshLists();
    bool moved = false;
    for (Collider* c : simulated) {
        ColliderBody* body = c->body_.get();
        // A sleeping body has not moved, so its transform is left as it is.
        if (!body->object->isActive()) continue;
        const btTransform& t = body->object->getWorldTransform();
        Quat rotation = fromBt(t.getRotation()).normalized();
        // Bullet moves the shape's centre, not the object's origin. With offset (0,0.5,0), no
        // rotation and the body at (0,3,0), the object goes to (0,2.5,0).
        Vec3 position = fromBt(t.getOrigin()) - rotation * body->centerOffset;
        c->transform().setPosition(position);
        c->transform().setRotation(rotation);
        // Read back from the transform, so the next sync compares equal values and does not take
        // the simulation's own move for a teleport.
        body->pose = colliderPose(*c);
        moved = true;
    }
    if (!moved) return;
    // Colliders that ride on a simulated body follow it before triggers are looked at.
    for (std::size_t i = 0; i < movers.size(); ++i) {
        ColliderBody* body = movers[i]->body_.get();
        Rigidbody* rb = body ? body->rigidbody.get() : nullptr;
        // Covers triggers, extra solids and child colliders of a simulated body: Bullet does not
        // move them, their transforms do.
        if (body && body->role != BodyRole::Dynamic && rb && rb->simulated_) syncCollider(*movers[i]);
    }
}

// ---------------------------------------------------------------- the system

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const { return fromBt(impl_->dynamics.getGravity()); }

void PhysicsWorld::setGravity(Vec3 g) {
    impl_->dynamics.setGravity(toBt(g));
    impl_->refreshLists();
    // Simulated bodies opt out of the world's gravity, so the new value is handed to each one that
    // uses it. Bodies still waiting for a rebuild read it there.
    for (Collider* c : impl_->simulated) {
        ColliderBody* body = c->body_.get();
        Rigidbody* rb = body->rigidbody.get();
        if (rb && rb->useGravity())
            body->object->setGravity(toBt(g));
    }
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    // A collider that has not joined gets its id now, so the pair can be recorded early; join
    // keeps the id.
    if (a.id_ == 0) a.id_ = impl_->nextId++;
    if (b.id_ == 0) b.id_ = impl_->nextId++;
    PairKey key = pairKey(a.id_, b.id_);
    // True only if the set really changed, so repeating a call causes no rebuild.
    bool changed = ignore ? impl_->ignored.insert(key).second : impl_->ignored.erase(key) > 0;
    if (!changed) return;
    // Rebuilding both drops any contact the simulation already holds between them.
    if (a.physics_) impl_->markDirty(a);
    if (b.physics_) impl_->markDirty(b);
}

bool PhysicsWorld::isIgnoringCollision(const Collider& a, const Collider& b) const {
    return a.id_ != 0 && b.id_ != 0 && impl_->isIgnored(a, b);
}

void PhysicsWorld::syncTransforms() { impl_->sync(); }

void PhysicsWorld::onFixedStep(World&, float dt) {
    impl_->sync();
    // With 0 substeps Bullet advances once by exactly dt, with no leftover time carried over or
    // interpolated.
    impl_->dynamics.stepSimulation(dt, 0);
    // Set to 3 by flush, the counter reaches 0 in the third step, and the tree is rebalanced once
    // more.
    if (impl_->rebalanceIn > 0 && --impl_->rebalanceIn == 0) impl_->broadphase.optimize();
    // Must come before updateTriggers, which tests the poses that this call gives to colliders
    // riding on simulated bodies.
    impl_->writeBack();
    impl_->updateTriggers();
}

PhysicsWorld& physics(World& world) {
    if (auto* p = world.system<PhysicsWorld>()) return *p;
    return world.addSystem<PhysicsWorld>(world);
}

}  // namespace engine
