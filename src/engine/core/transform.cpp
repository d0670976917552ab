/*
 * Derives world poses from the parent chain and turns world-space requests back into local values,
 * which are the only pose stored. Nothing is cached, so a change to an ancestor shows in the next
 * read. Changes of parent are handed to the world, while lookups by path and sibling order work
 * directly on the child lists.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace engine {
namespace {

struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one();
};

// Collects the chain from the object upwards, then composes it from the topmost ancestor down.
Pose worldPose(const Transform* t) {
    const Transform* chain[64];
    int depth = 0;
    for (const Transform* p = t; p && depth < 64; p = p->parent()) chain[depth++] = p;
    Pose pose;
    for (int i = depth - 1; i >= 0; --i) {
        const Transform* n = chain[i];
        // Position comes first because it needs the parent's rotation and scale, which the next
        // two lines overwrite. A parent at x = 10 with scale 2 puts a child at local x = 1 at
        // world x = 12.
        pose.position = pose.position + pose.rotation * engine::scale(pose.scale, n->localPosition());
        pose.rotation = pose.rotation * n->localRotation();
        pose.scale = engine::scale(pose.scale, n->localScale());
    }
    return pose;
}

// An axis with zero scale yields 0 instead of infinity, since no local value could reach the
// wanted point.
Vec3 safeDivide(Vec3 v, Vec3 s) {
    auto d = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}

}  // namespace

Vec3 Transform::position() const { return worldPose(this).position; }

void Transform::setPosition(Vec3 p) {
    if (!parent_) {
        localPosition_ = p;
        return;
    }
    Pose pp = worldPose(parent_);
    // Undoes the composition in reverse: offset, rotation, then scale. World x = 12 under a parent
    // at 10 with scale 2 gives local 1.
    localPosition_ = safeDivide(pp.rotation.inverse() * (p - pp.position), pp.scale);
}

Quat Transform::rotation() const { return worldPose(this).rotation; }

void Transform::setRotation(Quat q) {
    localRotation_ = parent_ ? (worldPose(parent_).rotation.inverse() * q).normalized() : q.normalized();
}

Vec3 Transform::lossyScale() const { return worldPose(this).scale; }

void Transform::getWorldPose(Vec3& position, Quat& rotation, Vec3& scale) const {
    Pose p = worldPose(this);
    position = p.position;
    rotation = p.rotation;
    scale = p.scale;
}

Mat4 Transform::localToWorld() const {
    Pose p = worldPose(this);
    return Mat4::trs(p.position, p.rotation, p.scale);
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = Quat::angleAxis(degrees, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    Vec3 d = target - position();
    // A target at practically the same point gives no direction, so the rotation stays as it is.
    if (d.sqrMagnitude() < 1e-12f) return;
    setRotation(Quat::lookRotation(d, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    owner_.world().reparent(owner_, parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

// Takes the first child that matches each part and never backtracks to a later sibling of the same
// name. An empty path finds nothing.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

// An object counts as its own child here; World::reparent relies on that to refuse parenting an
// object to itself.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

std::size_t Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index applies to the list without this object: in A, B, C, moving A to 2 gives B, C, A.
    index = std::min(index, s.size());
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), this);
}

}  // namespace engine
