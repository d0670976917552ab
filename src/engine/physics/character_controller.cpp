#include "engine/physics/character_controller.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/physics/physics_internal.hpp"
#include "engine/physics/raycast.hpp"

namespace engine {
namespace {

// Gap kept between the capsule and what it touches, so the next sweep does not start inside.
constexpr float kSkin = 0.01f;
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kTiny = 1e-5f;

bool blocks(const Collider& self, const Collider* other, const PhysicsWorld::Impl& impl) {
    if (!other || other == &self || other->isTrigger()) return false;
    if (ColliderBody* body = simulationBody(*other); !body || !body->object) return false;
    // The controller never stands on or pushes against its own object or what hangs below it.
    if (other->transform().isChildOf(self.transform())) return false;
    return !impl.isIgnored(self, *other);
}

struct SweepHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

// The nearest solid surface the capsule moves into along a segment.
struct CapsuleSweep : btCollisionWorld::ConvexResultCallback {
    CapsuleSweep(const Collider& s, const PhysicsWorld::Impl& i, Vec3 d) : self(s), impl(i), dir(d) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocks(self, PhysicsWorld::Impl::colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)),
                      impl);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Vec3 normal = fromBt(n).normalized();
        // Surfaces the capsule slides along or moves away from do not stop it.
        if (dot(normal, dir) > -1e-3f || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit = PhysicsWorld::Impl::colliderOf(r.m_hitCollisionObject);
        point = fromBt(r.m_hitPointLocal);
        this->normal = normal;
        return r.m_hitFraction;
    }
    const Collider& self;
    const PhysicsWorld::Impl& impl;
    Vec3 dir;
    Collider* hit = nullptr;
    Vec3 point;
    Vec3 normal;
};

// Pushes the capsule out of solid shapes it overlaps (after a teleport or when something moved into it).
struct Penetrations : btCollisionWorld::ContactResultCallback {
    Penetrations(const Collider& s, const PhysicsWorld::Impl& i, const btCollisionObject* o) : self(s), impl(i), own(o) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocks(self, PhysicsWorld::Impl::colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)),
                      impl);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float depth = -cp.getDistance();
        if (depth <= kTiny) return 0;
        // The normal points from the second object towards the first.
        Vec3 n = fromBt(cp.m_normalWorldOnB);
        if (w0->getCollisionObject() != own) n = -n;
        if (depth > deepest) {
            deepest = depth;
            push = n * (depth + kSkin * 0.5f);
        }
        return 0;
    }
    const Collider& self;
    const PhysicsWorld::Impl& impl;
    const btCollisionObject* own;
    float deepest = 0;
    Vec3 push;
};

// Where a surface is below a contact point: the face under it, not the rounded contact
// normal a capsule gets from an edge.
struct SurfaceProbe : btCollisionWorld::ClosestRayResultCallback {
    SurfaceProbe(const Collider& s, const PhysicsWorld::Impl& i, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), self(s), impl(i) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocks(self, PhysicsWorld::Impl::colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)),
                      impl);
    }
    const Collider& self;
    const PhysicsWorld::Impl& impl;
};

class Mover {
public:
    Mover(PhysicsWorld::Impl& impl, CharacterController& controller, ColliderBody& body, float cosSlope)
        : impl_(impl), self_(controller), body_(body), cosSlope_(cosSlope) {}

    std::vector<ControllerHit> hits;
    std::uint8_t flags = kCollidedNone;
    SweepHit landing;  // what the last downward pass stopped on

    Vec3 depenetrate(Vec3 pos) {
        for (int i = 0; i < kDepenetrationIterations; ++i) {
            place(pos);
            Penetrations p(self_, impl_, body_.object.get());
            impl_.dynamics.contactTest(body_.object.get(), p);
            if (p.deepest <= kTiny) break;
            pos += p.push;
        }
        return pos;
    }

    // Straight up or down; stops at the first surface. Returns the distance covered.
    float vertical(Vec3& pos, float distance, bool up, bool report) {
        if (distance <= kTiny) return 0;
        Vec3 dir = up ? Vec3::up() : Vec3::down();
        SweepHit hit;
        float travel = advance(pos, dir, distance, hit);
        if (hit.collider) {
            if (up) flags |= kCollidedAbove;
            else if (hit.normal.y > 0) flags |= kCollidedBelow;
            if (report) record(hit);
            if (!up) landing = hit;
        }
        return travel;
    }

    void side(Vec3& pos, Vec3 motion) {
        const Vec3 wanted = motion;
        for (int i = 0; i < kSlideIterations && motion.sqrMagnitude() > kTiny * kTiny; ++i) {
            float length = motion.magnitude();
            Vec3 dir = motion / length;
            SweepHit hit;
            float travel = advance(pos, dir, length, hit);
            if (!hit.collider) break;
            record(hit);
            Vec3 n = hit.normal;
            if (n.y >= cosSlope_) {
                flags |= kCollidedBelow;
            } else {
                flags |= n.y < -0.5f ? kCollidedAbove : kCollidedSides;
                // Too steep to walk: it acts as an upright wall.
                n = Vec3{n.x, 0, n.z}.normalized();
                if (n == Vec3::zero()) break;
            }
            Vec3 rest = dir * (length - travel);
            motion = rest - n * dot(rest, n);
            if (dot(motion, wanted) <= 0) break;
        }
    }

    bool touchingGround(Vec3 pos) {
        SweepHit hit;
        advance(pos, Vec3::down(), kSkin * 2, hit);
        return hit.collider && hit.normal.y > 0;
    }

    // Whether a step up ended on something it may stand on: no higher than the step
    // offset above where the feet started, and not too steep.
    bool stepLandingValid(Vec3 center, float feetBefore, float stepOffset) const {
        if (!landing.collider) return true;
        if (landing.point.y - feetBefore > stepOffset + 2 * kSkin) return false;
        Vec3 away = Vec3{landing.point.x - center.x, 0, landing.point.z - center.z}.normalized() * 0.01f;
        btVector3 from = toBt(landing.point + away + Vec3{0, 0.1f, 0});
        btVector3 to = toBt(landing.point + away - Vec3{0, 0.1f, 0});
        SurfaceProbe probe(self_, impl_, from, to);
        impl_.dynamics.rayTest(from, to, probe);
        float upward = probe.hasHit() ? probe.m_hitNormalWorld.normalized().y() : landing.normal.y;
        return upward >= cosSlope_;
    }

    void place(Vec3 pos) {
        body_.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(pos)));
        impl_.dynamics.updateSingleAabb(body_.object.get());
    }

private:
    // Sweeps and moves up to the surface in the way, keeping the skin gap.
    float advance(Vec3& pos, Vec3 dir, float distance, SweepHit& hit) {
        auto* shape = static_cast<btConvexShape*>(body_.shape.get());
        Vec3 to = pos + dir * (distance + kSkin);
        CapsuleSweep sweep(self_, impl_, dir);
        impl_.dynamics.convexSweepTest(shape, btTransform(btQuaternion::getIdentity(), toBt(pos)),
                                       btTransform(btQuaternion::getIdentity(), toBt(to)), sweep);
        if (!sweep.hit) {
            pos += dir * distance;
            return distance;
        }
        float travel = std::clamp(sweep.m_closestHitFraction * (distance + kSkin) - kSkin, 0.0f, distance);
        pos += dir * travel;
        hit = {sweep.hit, travel, sweep.point, sweep.normal};
        return travel;
    }

    void record(const SweepHit& hit) {
        ControllerHit h;
        h.controller = &self_;
        h.collider = hit.collider;
        h.gameObject = &hit.collider->gameObject();
        h.rigidbody = hit.collider->attachedRigidbody();
        h.point = hit.point;
        h.normal = hit.normal;
        hits.push_back(h);
    }

    PhysicsWorld::Impl& impl_;
    CharacterController& self_;
    ColliderBody& body_;
    float cosSlope_;
};

}  // namespace

std::uint8_t CharacterController::move(Vec3 motion) {
    if (!isActiveAndEnabled() || !physics_ || !isFinite(motion)) return kCollidedNone;
    PhysicsWorld::Impl& impl = physics_->impl();
    impl.prepareQueries();
    if (!body_ || !body_->object) return kCollidedNone;

    const Vec3 origin = transform().position();
    const Vec3 offset = transform().rotation() * center_;
    const float cosSlope = std::cos(std::clamp(slopeLimit_, 0.0f, 90.0f) * kDegToRad);
    const Vec3 start = Mover(impl, *this, *body_, cosSlope).depenetrate(origin + offset);
    const float feet = start.y - std::max(height_, 2 * radius_) * 0.5f;

    const Vec3 horizontal{motion.x, 0, motion.z};
    const float rise = std::max(motion.y, 0.0f);
    const float fall = std::max(-motion.y, 0.0f);
    // Up by the rise and the step height, across, then down by the step height and the fall.
    auto attempt = [&](float step, Vec3& pos) {
        Mover mover(impl, *this, *body_, cosSlope);
        pos = start;
        float climbed = mover.vertical(pos, rise + step, true, rise > 0);
        if (climbed >= rise - kTiny) mover.flags &= static_cast<std::uint8_t>(~kCollidedAbove);
        float stepped = std::max(climbed - rise, 0.0f);
        mover.side(pos, horizontal);
        if (stepped + fall > kTiny) mover.vertical(pos, stepped + fall, false, true);
        else if (motion.y <= 0 && mover.touchingGround(pos)) mover.flags |= kCollidedBelow;
        return mover;
    };
    const bool walking = horizontal.sqrMagnitude() > kTiny * kTiny && stepOffset_ > 0;
    Vec3 pos;
    std::optional<Mover> result;
    result.emplace(attempt(walking ? stepOffset_ : 0.0f, pos));
    // A step that ends on something too high or too steep was no step: walk into it instead.
    if (walking && !result->stepLandingValid(pos, feet, stepOffset_)) {
        result.reset();
        result.emplace(attempt(0.0f, pos));
    }
    Mover& mover = *result;

    mover.place(pos);
    transform().setPosition(pos - offset);
    body_->pose = colliderPose(*this);

    const float dt = world().time().deltaTime;
    velocity_ = dt > 0 ? (transform().position() - origin) / dt : Vec3::zero();
    flags_ = mover.flags;

    const float length = motion.magnitude();
    const Vec3 direction = motion.normalized();
    std::vector<Handle<Component>> listeners;
    for (const auto& component : gameObject().components()) listeners.emplace_back(component.get());
    for (ControllerHit& hit : mover.hits) {
        hit.moveDirection = direction;
        hit.moveLength = length;
        for (const Handle<Component>& h : listeners)
            if (Component* c = h.get())
                world().guarded(*c, "OnControllerColliderHit", [&] { c->onControllerColliderHit(hit); });
    }
    return flags_;
}

void CharacterController::setRadius(float r) {
    radius_ = std::max(r, 0.001f);
    shapeChanged();
}

void CharacterController::setHeight(float h) {
    height_ = std::max(h, 0.0f);
    shapeChanged();
}

void CharacterController::setCenter(Vec3 c) {
    center_ = c;
    shapeChanged();
}

Bounds CharacterController::bounds() const {
    float h = std::max(height_, 2 * radius_);
    return {transform().position() + transform().rotation() * center_, {radius_, h * 0.5f, radius_}};
}

}  // namespace engine
