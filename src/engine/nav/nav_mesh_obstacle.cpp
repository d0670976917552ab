/*
 * Keeps an obstacle's box cut into the meshes of the registered surfaces. Enabling registers the
 * obstacle and cuts, update recuts once the world box has drifted past a threshold from lastCut_,
 * and disabling takes the cut out under the same id. While cut_ is false, the size and center
 * setters only store their value, which the next recut reads.
 */
#include "engine/nav/nav_mesh_obstacle.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_data.hpp"
#include "engine/nav/navigation.hpp"

namespace engine {
namespace {

// How far an obstacle moves or turns before its cut is redone.
constexpr float kMoveThreshold = 0.1f;
constexpr float kTurnThreshold = 2.0f * kDegToRad;

std::uint64_t nextObstacleId = 1;

}  // namespace

void NavMeshObstacle::setCenter(Vec3 c) {
    center_ = c;
    if (cut_) recut();
}

void NavMeshObstacle::setSize(Vec3 s) {
    size_ = s;
    if (cut_) recut();
}

void NavMeshObstacle::setCarving(bool carve) {
    if (carving_ == carve) return;
    carving_ = carve;
    if (isActiveAndEnabled()) recut();
}

NavMeshObstacle::Shape NavMeshObstacle::worldShape() const {
    Vec3 position, scale;
    Quat rotation;
    transform().getWorldPose(position, rotation, scale);
    Vec3 axis = rotation * Vec3::right();
    Shape s;
    s.center = position + rotation * engine::scale(scale, center_);
    s.halfExtents = {std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f,
                     std::fabs(size_.z * scale.z) * 0.5f};
    // Only the heading of the box's x axis survives, not its tilt: an axis turned to (0, 0, -1)
    // gives atan2(1, 0), a quarter turn.
    s.yaw = std::atan2(-axis.z, axis.x);
    return s;
}

void NavMeshObstacle::recut() {
    if (id_ == 0) id_ = nextObstacleId++;
    lastCut_ = worldShape();
    cut_ = carving_;
    for (NavMeshSurface* s : navigation(world()).surfaces())
        if (NavMeshData* data = s->data()) {
            if (carving_) data->setObstacle(id_, lastCut_);
            else data->removeObstacle(id_);
        }
}

void NavMeshObstacle::onEnable() {
    if (id_ == 0) id_ = nextObstacleId++;
    navigation(world()).add(*this);
    recut();
}

void NavMeshObstacle::onDisable() {
    navigation(world()).remove(*this);
    cut_ = false;
    for (NavMeshSurface* s : navigation(world()).surfaces())
        if (NavMeshData* data = s->data()) data->removeObstacle(id_);
}

void NavMeshObstacle::update() {
    if (!cut_) return;
    Shape now = worldShape();
    // Takes the short way round the circle: from 178 to -178 degrees is a turn of 4, not 356.
    float turned = std::fabs(std::remainder(now.yaw - lastCut_.yaw, 2 * kPi));
    // Compared with the last cut, not the last frame, so slow drift adds up: at 0.04 a frame the
    // third frame recuts.
    if (distance(now.center, lastCut_.center) > kMoveThreshold || turned > kTurnThreshold ||
        distance(now.halfExtents, lastCut_.halfExtents) > kMoveThreshold)
        recut();
}

}  // namespace engine
