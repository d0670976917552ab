/*
 * Queues obstacle changes by id and applies them to the tile cache together, so several changes to
 * one obstacle between flushes cost little. Setting, removing and keeping only edit the queue; the
 * mesh changes in flush(), which then raises the revision that agents compare to notice it. Order
 * in the queue matters, as a changed obstacle is a removal followed by an addition.
 */
#include <algorithm>

#include "engine/nav/nav_mesh_data.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

// Requests go to the tile cache in small batches: each obstacle touches up to eight
// tiles and the cache re-cuts at most 64 tiles per batch, dropping any beyond.
constexpr int kBatch = 8;
// Bounds the wait in flush() should the cache never report that it is up to date.
constexpr int kMaxUpdates = 100000;

}  // namespace

NavMeshData::~NavMeshData() {
    // The query points into the mesh, so it goes first. The cache goes before the allocator it
    // uses, which is a member and outlives this body.
    dtFreeNavMeshQuery(query_);
    dtFreeTileCache(cache_);
    dtFreeNavMesh(mesh_);
}

bool NavMeshData::nearest(Vec3 position, Vec3 halfExtents, dtPolyRef& ref, Vec3& point) {
    ref = 0;
    float found[3];
    // The search also succeeds when the box holds no polygon, leaving the reference 0, so both are
    // checked.
    if (dtStatusFailed(query_->findNearestPoly(ptr(position), ptr(halfExtents), &filter_, &ref, found)) || !ref)
        return false;
    point = {found[0], found[1], found[2]};
    return true;
}

void NavMeshData::setObstacle(std::uint64_t id, const NavMeshObstacle::Shape& shape) {
    auto waiting = std::find_if(pending_.begin(), pending_.end(), [&](const Op& op) { return op.id == id; });
    auto cut = obstacles_.find(id);
    // The shortcut holds only when nothing is waiting for this id; a queued removal would
    // otherwise still take the obstacle away.
    if (waiting == pending_.end() && cut != obstacles_.end() && cut->second.shape == shape) return;
    removeObstacle(id);
    pending_.push_back({id, true, shape});
}

void NavMeshData::keepObstacles(const std::vector<std::uint64_t>& ids) {
    // Collected first, because removing changes the queue being walked. An id found in both places
    // may queue a second removal, which flush() skips.
    std::vector<std::uint64_t> gone;
    for (const auto& [id, cut] : obstacles_)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) gone.push_back(id);
    for (const Op& op : pending_)
        if (op.add && std::find(ids.begin(), ids.end(), op.id) == ids.end()) gone.push_back(op.id);
    for (std::uint64_t id : gone) removeObstacle(id);
}

void NavMeshData::removeObstacle(std::uint64_t id) {
    // An addition still waiting is simply forgotten.
    auto waiting = std::find_if(pending_.begin(), pending_.end(), [&](const Op& op) { return op.add && op.id == id; });
    if (waiting != pending_.end()) {
        pending_.erase(waiting);
        return;
    }
    if (obstacles_.count(id)) pending_.push_back({id, false, {}});
}

void NavMeshData::flush() {
    if (pending_.empty()) return;
    auto settle = [&] {
        bool upToDate = false;
        for (int i = 0; i < kMaxUpdates && !upToDate; ++i)
            if (dtStatusFailed(cache_->update(0, mesh_, &upToDate))) break;
    };
    auto ops = std::move(pending_);
    pending_.clear();
    int batch = 0;
    for (const Op& op : ops) {
        if (op.add) {
            // Cut out as far as an agent's centre keeps from a wall, and from a little below the box.
            Vec3 half = op.shape.halfExtents + Vec3{settings_.agentRadius, settings_.agentClimb * 0.5f, settings_.agentRadius};
            // Lowering the centre by as much as the half height grows keeps the top in place: with
            // climb 0.4, a box from 0 to 2 cuts from -0.4 to 2.
            Vec3 center = op.shape.center - Vec3{0, settings_.agentClimb * 0.5f, 0};
            dtObstacleRef ref = 0;
            dtStatus status = cache_->addBoxObstacle(ptr(center), ptr(half), op.shape.yaw, &ref);
            if (dtStatusFailed(status)) {
                if (!full_) logWarning("Navigation: too many obstacles; some do not cut the mesh");
                full_ = true;
                continue;
            }
            obstacles_[op.id] = {ref, op.shape};
        } else {
            auto it = obstacles_.find(op.id);
            if (it == obstacles_.end()) continue;
            cache_->removeObstacle(it->second.ref);
            obstacles_.erase(it);
        }
        if (++batch == kBatch) {
            settle();
            batch = 0;
        }
    }
    settle();
    ++revision_;
}

}  // namespace engine
