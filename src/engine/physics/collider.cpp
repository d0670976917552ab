/*
 * Ties collider components to the physics world: enabling one joins it to the simulation,
 * disabling takes it out, and destroying drops the ignore pairs that name it. Setters store the
 * new value at once but only mark the collider dirty, so the simulation shape follows later, and
 * several changes in a row need no rebuild in between. While physics_ is null they just store, and
 * the values are read when a shape is next built. World bounds are computed from the settings and
 * the current transform on every call, without asking the simulation.
 */
#include "engine/physics/collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_internal.hpp"

namespace engine {
namespace {

Bounds orientedBox(const Transform& t, Vec3 center, Vec3 size) {
    return Bounds{center, size * 0.5f}.transformed(t.localToWorld());
}

Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    // Teardown sends onDisable first; this only catches a collider freed without it.
    if (physics_) physics_->impl().forget(*this);
}

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (!physics_) return;
    physics_->impl().markDirty(*this);
    if (Rigidbody* rb = attachedRigidbody()) physics_->impl().markBodyDirty(*rb);
}

// Climbs from the collider's own object to the root. A disabled body does not end the search, so
// an enabled one further up can still be the answer.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->enabled()) return rb;
    return nullptr;
}

void Collider::onEnable() {
    PhysicsWorld& world = physics(this->world());
    physics_ = &world;
    world.impl().join(*this);
}

void Collider::onDisable() {
    if (physics_) physics_->impl().leave(*this);
}

// The world is looked up again because physics_ is set only while the collider takes part. Id 0
// means it never did.
void Collider::onDestroy() {
    if (auto* world = this->world().system<PhysicsWorld>(); world && id_ != 0)
        std::erase_if(world->impl().ignored, [&](const PairKey& k) { return k.first == id_ || k.second == id_; });
}

void Collider::shapeChanged() {
    if (physics_) physics_->impl().markDirty(*this);
}

void BoxCollider::setCenter(Vec3 c) {
    center_ = c;
    shapeChanged();
}

void BoxCollider::setSize(Vec3 s) {
    size_ = s;
    shapeChanged();
}

Bounds BoxCollider::bounds() const { return orientedBox(transform(), center_, size_); }

void SphereCollider::setCenter(Vec3 c) {
    center_ = c;
    shapeChanged();
}

void SphereCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

Bounds SphereCollider::bounds() const {
    Vec3 s = absolute(transform().lossyScale());
    // The largest axis scale keeps the shape a sphere: radius 0.5 under scale (1, -3, 2) gives
    // 1.5.
    float r = std::fabs(radius_) * std::max({s.x, s.y, s.z});
    return {transform().transformPoint(center_), {r, r, r}};
}

void CapsuleCollider::setCenter(Vec3 c) {
    center_ = c;
    shapeChanged();
}

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = h;
    shapeChanged();
}

void CapsuleCollider::setDirection(Axis axis) {
    direction_ = axis;
    shapeChanged();
}

Bounds CapsuleCollider::bounds() const {
    // A height below the diameter counts as the diameter, which leaves a sphere.
    float d = 2 * radius_, h = std::max(height_, d);
    Vec3 size = direction_ == Axis::X ? Vec3{h, d, d} : direction_ == Axis::Y ? Vec3{d, h, d} : Vec3{d, d, h};
    return orientedBox(transform(), center_, size);
}

void MeshCollider::setSharedMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
    convex_ = convex;
    shapeChanged();
}

Bounds MeshCollider::bounds() const {
    // With no vertices the box is empty and sits at the object's position.
    if (!mesh_ || mesh_->positions.empty()) return {transform().position(), {}};
    return mesh_->bounds().transformed(transform().localToWorld());
}

}  // namespace engine
