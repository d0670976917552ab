// Rays and sphere casts.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/physics_internal.hpp"

namespace engine {
namespace {

// Bullet needs a finite segment: rays are cut where they leave the box around everything.
bool clipToWorld(const btDbvtBroadphase& broadphase, Vec3 origin, Vec3 dir, float maxDistance, float& length) {
    // Cuts the ray against the three pairs of planes of the world box. The length is measured from
    // the origin, not from where the ray enters. With a box from -10 to 10, an origin at 0 and a
    // direction along x, an endless ray becomes 11 long.
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    float enter = 0, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        float o = axis == 0 ? origin.x : axis == 1 ? origin.y : origin.z;
        float d = axis == 0 ? dir.x : axis == 1 ? dir.y : dir.z;
        // One unit of slack on each side keeps surfaces lying right on the edge of the box within
        // reach.
        float a = lo[axis] - 1.0f, b = hi[axis] + 1.0f;
        // Parallel to these planes, the ray is either between them all the way or never, and
        // dividing by d would be meaningless.
        if (std::fabs(d) < 1e-12f) {
            if (o < a || o > b) return false;
            continue;
        }
        float t0 = (a - o) / d, t1 = (b - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    // The box was missed or lies behind the origin. An infinite distance that no axis shortened is
    // refused too.
    if (leave < enter || !std::isfinite(leave)) return false;
    length = leave;
    return length > 0;
}

// The filter shared by rays, overlap tests and sweeps. The null test comes first, so callers may
// pass on whatever colliderOf returns.
bool accepts(const Collider* c, LayerMask mask, QueryTriggers triggers) {
    return c && (layerBit(c->gameObject().layer()) & mask) != 0 && (triggers == QueryTriggers::Collide || !c->isTrigger());
}

struct Candidate {
    Collider* collider = nullptr;
    float t = 1;  // distance along a ray; fraction of a sweep
    Vec3 normal;
    int triangle = -1;
};

// Bullet reports some normals in the object's frame and says so with a flag; those are turned by
// the object's rotation.
Vec3 worldNormal(const btCollisionObject* o, const btVector3& n, bool inWorld) {
    return fromBt(inWorld ? n : o->getWorldTransform().getBasis() * n).normalized();
}

// Where a ray enters a box in its own frame; false when it misses or starts inside.
bool rayBox(Vec3 o, Vec3 d, Vec3 half, float length, float& t, Vec3& normal) {
    // Slab test: the ray is inside the box from the latest entry to the earliest exit over the
    // axes. For a half size of 1, origin (-3, 0, 0) and direction +x, the x slab gives 2 to 4, so
    // t is 2 and the normal (-1, 0, 0).
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    int axis = -1;
    float side = 0;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        float oi = i == 0 ? o.x : i == 1 ? o.y : o.z;
        float di = i == 0 ? d.x : i == 1 ? d.y : d.z;
        float hi = i == 0 ? half.x : i == 1 ? half.y : half.z;
        inside = inside && std::fabs(oi) <= hi;
        if (std::fabs(di) < 1e-12f) {
            if (std::fabs(oi) > hi) return false;
            continue;
        }
        float t0 = (-hi - oi) / di, t1 = (hi - oi) / di;
        // A ray going up an axis meets the negative face first. Going down, the two distances come
        // out reversed, and the swap picks the positive face.
        float s = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        // The axis entered last is the face that is really hit, so its side gives the normal.
        if (t0 > enter) {
            enter = t0;
            axis = i;
            side = s;
        }
        leave = std::min(leave, t1);
    }
    if (inside || axis < 0 || enter > leave || enter < 0 || enter > length) return false;
    t = enter;
    normal = axis == 0 ? Vec3{side, 0, 0} : axis == 1 ? Vec3{0, side, 0} : Vec3{0, 0, side};
    return true;
}

// Solves for the nearer crossing and needs a unit direction, since the squared term is taken as 1.
// From (-3, 0, 0) along +x with radius 1: b is -3, c is 8, disc is 1, and t is 3 - 1 = 2.
bool raySphere(Vec3 o, Vec3 d, float radius, float length, float& t) {
    float b = dot(o, d), c = dot(o, o) - radius * radius;
    if (c <= 0) return false;  // starts inside
    float disc = b * b - c;
    // A positive b means the ray points away from the centre, and a negative disc means its line
    // passes outside the sphere.
    if (b > 0 || disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0 && t <= length;
}

// Whether a point in a capsule's own frame lies in it. Bullet's test of a ray
// against a capsule reports the far side for a ray that starts inside.
bool insideCapsule(Vec3 o, const btCapsuleShape& capsule) {
    // Finds the nearest point on the line between the cap centres and compares the distance to it
    // with the radius. With half height 0.5 and radius 0.5, a point 0.8 up is 0.3 from that line
    // and inside; one 1.2 up is 0.7 away and outside.
    const int axis = capsule.getUpAxis();
    const float h = capsule.getHalfHeight();
    const float along = std::clamp(axis == 0 ? o.x : axis == 1 ? o.y : o.z, -h, h);
    const Vec3 spine{axis == 0 ? along : 0, axis == 1 ? along : 0, axis == 2 ? along : 0};
    const float r = capsule.getRadius();
    return (o - spine).sqrMagnitude() <= r * r;
}

// Bullet's own narrow test for shapes met here that have no exact test of their own.
struct ShapeRay : btCollisionWorld::RayResultCallback {
    ShapeRay() {
        // The default ray against convex shapes can be off by millimetres on slanted hits.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Bullet may report several hits for one shape, such as triangles of a mesh, and not in
        // order of distance. Only a hit at least as near as the best one is kept.
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = worldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace);
        // Shapes without parts send no local info; -1 then stands for no triangle.
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return r.m_hitFraction;
    }
    Vec3 normal;
    int triangle = -1;
};

// Hits along one ray. The broadphase trees are walked nearest box first, and for the
// nearest hit the ray is cut short at the best hit so far, so a ray that meets a wall
// early costs the same however long it was asked to be.
class RayWalk {
public:
    // The direction must have unit length, because distances along the ray are used as world
    // lengths. length_ stays fixed, while limit_ shrinks as nearer hits turn up.
    RayWalk(Vec3 from, Vec3 dir, float length, LayerMask mask, QueryTriggers triggers, bool all)
        : from_(from), dir_(dir), length_(length), limit_(length), mask_(mask), triggers_(triggers), all_(all) {
        for (int i = 0; i < 3; ++i) {
            float d = i == 0 ? dir.x : i == 1 ? dir.y : dir.z;
            // A huge finite number stands in for 1/0. With a true infinity, an origin exactly on a
            // box face would give 0 times infinity, which is not a number and spoils the
            // comparisons.
            inverse_[i] = std::fabs(d) > 1e-12f ? 1.0f / d : std::copysign(1e30f, d == 0 ? 1.0f : d);
        }
    }

    // Can be called for several trees in turn: hits and the shortened limit carry over from one to
    // the next.
    void walk(const btDbvt& tree) {
        if (!tree.m_root) return;
        std::vector<const btDbvtNode*> stack{tree.m_root};
        while (!stack.empty()) {
            const btDbvtNode* node = stack.back();
            stack.pop_back();
            // Tested when the node is taken off the stack, not when it is pushed, because a hit
            // found in between may have lowered the limit.
            if (entry(node->volume) > limit_) continue;
            if (node->isleaf()) {
                visit(static_cast<const btBroadphaseProxy*>(node->data));
                continue;
            }
            const btDbvtNode* near = node->childs[0];
            const btDbvtNode* far = node->childs[1];
            if (entry(far->volume) < entry(near->volume)) std::swap(near, far);
            // The last node pushed is the first one taken, so the nearer child goes on top.
            stack.push_back(far);
            stack.push_back(near);
        }
    }

    std::vector<Candidate> found;

private:
    // Where the ray enters a box, or past the limit when it misses.
    float entry(const btDbvtVolume& box) const {
        // Starting at 0 makes a box around the origin count as entered at once, and a box behind
        // it as missed.
        float enter = 0, leave = limit_;
        for (int i = 0; i < 3; ++i) {
            float o = i == 0 ? from_.x : i == 1 ? from_.y : from_.z;
            float t0 = (box.Mins()[i] - o) * inverse_[i], t1 = (box.Maxs()[i] - o) * inverse_[i];
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
        }
        return enter <= leave ? enter : std::numeric_limits<float>::infinity();
    }

    // Tests the ray against one object and records a hit within the current limit. Shapes that
    // contain the ray's start give no hit in the branches for boxes, spheres and capsules.
    void visit(const btBroadphaseProxy* proxy) {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        Collider* c = PhysicsWorld::Impl::colliderOf(object);
        if (!accepts(c, mask_, triggers_)) return;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        const int type = shape->getShapeType();
        float t = 0;
        Vec3 normal;
        int triangle = -1;
        // Boxes and spheres, most of a facility, are met exactly and cheaply here.
        if (type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE) {
            // The pose has only rotation and translation, so the direction stays unit length and t
            // is the same in both frames.
            Vec3 o = fromBt(pose.invXform(toBt(from_)));
            Vec3 d = fromBt(pose.getBasis().transpose() * toBt(dir_));
            Vec3 local;
            if (type == BOX_SHAPE_PROXYTYPE) {
                // The margin is included because Bullet stores box extents with it taken off.
                if (!rayBox(o, d, fromBt(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin()), limit_, t, local))
                    return;
            } else {
                if (!raySphere(o, d, static_cast<const btSphereShape*>(shape)->getRadius(), limit_, t)) return;
                local = (o + d * t).normalized();
            }
            normal = fromBt(pose.getBasis() * toBt(local));
        } else {
            if (type == CAPSULE_SHAPE_PROXYTYPE &&
                insideCapsule(fromBt(pose.invXform(toBt(from_))), *static_cast<const btCapsuleShape*>(shape)))
                return;
            ShapeRay ray;
            // Fractions refer to the whole segment, so the limit is converted: a limit of 25 on a
            // ray 100 long starts at 0.25, and anything beyond is dropped. The hit fraction is
            // turned back with the same length_.
            ray.m_closestHitFraction = limit_ / length_;
            btTransform a(btQuaternion::getIdentity(), toBt(from_)), b(btQuaternion::getIdentity(), toBt(from_ + dir_ * length_));
            btCollisionWorld::rayTestSingle(a, b, object, shape, pose, ray);
            if (!ray.hasHit()) return;
            t = ray.m_closestHitFraction * length_;
            normal = ray.normal;
            triangle = ray.triangle;
        }
        add({c, t, normal, triangle});
    }

    // In nearest mode one candidate is held, and lowering the limit lets the walk skip boxes
    // beyond it. In all mode the limit stays, and each collider appears once with its nearest hit.
    void add(const Candidate& c) {
        if (!all_) {
            if (!found.empty() && c.t >= found[0].t) return;
            found.assign(1, c);
            limit_ = c.t;
            return;
        }
        auto same = std::find_if(found.begin(), found.end(), [&](const Candidate& f) { return f.collider == c.collider; });
        if (same == found.end()) found.push_back(c);
        else if (c.t < same->t) *same = c;
    }

    Vec3 from_, dir_;
    float length_, limit_;
    float inverse_[3];
    LayerMask mask_;
    QueryTriggers triggers_;
    bool all_;
};

// Every collider a sphere overlaps where a cast starts: the cast passes through them.
struct StartOverlaps : btCollisionWorld::ContactResultCallback {
    StartOverlaps(LayerMask m, QueryTriggers t) : mask(m), triggers(t) {}
    // Replaces Bullet's own group and mask test with the query's filter.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accepts(PhysicsWorld::Impl::colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask,
                       triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Contacts can be reported for shapes that are close but still apart; a positive distance
        // is such a gap.
        if (cp.getDistance() > 0) return 0;
        // The probe can be on either side of the pair, so both are tried and null results are
        // ignored.
        for (auto* w : {w0, w1})
            if (Collider* c = PhysicsWorld::Impl::colliderOf(w->getCollisionObject())) inside.insert(c);
        return 0;
    }
    LayerMask mask;
    QueryTriggers triggers;
    std::set<Collider*> inside;
};

// Keeps the nearest hit of a sweep, leaving out the colliders in skip. That set is held by
// reference and must outlive the collector. best.collider stays null when nothing was hit.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(LayerMask m, QueryTriggers t, const std::set<Collider*>& skip_) : mask(m), triggers(t), skip(skip_) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Collider* c = PhysicsWorld::Impl::colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return accepts(c, mask, triggers) && !skip.count(c);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        best = {PhysicsWorld::Impl::colliderOf(r.m_hitCollisionObject), r.m_hitFraction,
                worldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace),
                r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1};
        // Despite its name, Bullet gives this point in world space for sweeps, so it is not
        // transformed.
        point = fromBt(r.m_hitPointLocal);
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    LayerMask mask;
    QueryTriggers triggers;
    const std::set<Collider*>& skip;
    Candidate best;
    Vec3 point;
};

// Turns a candidate into the caller's result; the candidate's collider must not be null.
RaycastHit makeHit(const Candidate& c, Vec3 point, float distance) {
    RaycastHit hit;
    hit.collider = c.collider;
    hit.rigidbody = c.collider->attachedRigidbody();
    // A collider that belongs to a body reports the body's object, which may be a parent of its
    // own.
    hit.gameObject = hit.rigidbody ? &hit.rigidbody->gameObject() : &c.collider->gameObject();
    hit.point = point;
    hit.normal = c.normal;
    hit.distance = distance;
    if (c.collider->shape() == Collider::Shape::Mesh && c.triangle >= 0) {
        const auto& meshCollider = static_cast<const MeshCollider&>(*c.collider);
        const MeshPtr& mesh = meshCollider.sharedMesh();
        // A hull has no link to the mesh's triangles, so only non-convex colliders report an
        // index.
        if (mesh && !meshCollider.convex()) {
            hit.triangleIndex = c.triangle;
            auto first = static_cast<std::size_t>(c.triangle) * 3;
            for (std::size_t s = 0; s < mesh->subMeshCount(); ++s) {
                Mesh::SubMesh sub = mesh->subMesh(s);
                // Triangle 5 starts at index 15, so a sub-mesh with first index 12 and 18 indices,
                // covering 12 to 29, contains it.
                if (first >= sub.firstIndex && first < std::size_t{sub.firstIndex} + sub.indexCount) {
                    hit.subMeshIndex = static_cast<int>(s);
                    break;
                }
            }
        }
    }
    return hit;
}

std::vector<RaycastHit> castRay(PhysicsWorld::Impl& w, const Ray& ray, float maxDistance, LayerMask mask,
                                QueryTriggers triggers, bool all) {
    // Has to run before the broadphase is read, both for the clipping box and for the walk.
    w.prepareQueries();
    std::vector<RaycastHit> out;
    Vec3 dir = ray.direction.normalized();
    float length = 0;
    // Writing the distance test as a negation also turns away NaN. An infinite distance is
    // accepted, since clipping makes it finite.
    if (!isFinite(ray.origin) || !isFinite(dir) || dir == Vec3::zero() || !(maxDistance > 0) ||
        !clipToWorld(w.broadphase, ray.origin, dir, maxDistance, length))
        return out;
    RayWalk walk(ray.origin, dir, length, mask, triggers, all);
    // Bullet's broadphase keeps moving and settled objects in two separate trees, and both have to
    // be searched.
    walk.walk(w.broadphase.m_sets[0]);
    walk.walk(w.broadphase.m_sets[1]);
    std::sort(walk.found.begin(), walk.found.end(), [](const Candidate& a, const Candidate& b) {
        // Equal distances are ordered by id, so the result does not depend on the order of the
        // walk.
        return a.t != b.t ? a.t < b.t : a.collider->physicsId() < b.collider->physicsId();
    });
    for (const Candidate& c : walk.found) out.push_back(makeHit(c, ray.origin + dir * c.t, c.t));
    return out;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    auto hits = castRay(*impl_, ray, maxDistance, mask, triggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) {
    return castRay(*impl_, ray, maxDistance, mask, triggers, true);
}

// Works in two passes: the first finds what the sphere touches at the start, the second sweeps it
// while leaving those colliders out.
std::optional<RaycastHit> PhysicsWorld::sphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                                   QueryTriggers triggers) {
    Impl& w = *impl_;
    w.prepareQueries();
    Vec3 dir = ray.direction.normalized();
    float length = 0;
    if (!isFinite(ray.origin) || !isFinite(dir) || dir == Vec3::zero() || !std::isfinite(radius) || !(radius > 0) ||
        !(maxDistance > 0) || !clipToWorld(w.broadphase, ray.origin, dir, maxDistance, length))
        return std::nullopt;
    // The radius is added to the clipped length, but never beyond what was asked: 12 clipped,
    // radius 2 and a maximum of 13 give 13.
    length = std::min(maxDistance, length + radius);
    btSphereShape sphere(radius);
    // A temporary object that is never added to the world; it points at the local sphere and
    // serves only the contact test.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(ray.origin)));
    StartOverlaps overlaps(mask, triggers);
    w.dynamics.contactTest(&probe, overlaps);

    Vec3 to = ray.origin + dir * length;
    SweepCollector sweep(mask, triggers, overlaps.inside);
    w.dynamics.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), toBt(ray.origin)),
                               btTransform(btQuaternion::getIdentity(), toBt(to)), sweep);
    if (!sweep.best.collider) return std::nullopt;
    // The sweep reports a fraction, so 0.25 of a length of 40 is a distance of 10, travelled by
    // the sphere's centre.
    return makeHit(sweep.best, sweep.point, sweep.best.t * length);
}

}  // namespace engine
