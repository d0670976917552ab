/*
 * Keeps an agent standing on a navigation mesh and moves it along a planned corridor of polygons.
 * Each update first settles the footing, since surfaces can be rebuilt, tiles cut again or the
 * transform moved elsewhere, then steers, then turns towards the velocity that steering left.
 * Planning searches from the corridor's first polygon, so the agent must be placed before a path
 * can be found. Placing drops the path, and callers plan again when a destination is still held.
 */
#include "engine/nav/nav_mesh_agent.hpp"

#include <DetourPathCorridor.h>

#include <cmath>
#include <limits>

#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_data.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/physics/raycast.hpp"

namespace engine {
namespace {

constexpr int kMaxPath = 1024;
constexpr int kSteerCorners = 8;
constexpr int kMeasureCorners = 64;
constexpr float kArrived = 1e-3f;
constexpr float kMovedAway = 1e-3f;

Vec3 at(const float* v) { return {v[0], v[1], v[2]}; }
Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

struct Corners {
    float verts[kMeasureCorners * 3];
    unsigned char flags[kMeasureCorners];
    dtPolyRef polys[kMeasureCorners];
    int count = 0;
    // Detour flags the path's last point; without that flag the corner list was cut short by its
    // limit and says nothing about the distance to the end.
    bool reachesEnd() const { return count > 0 && (flags[count - 1] & DT_STRAIGHTPATH_END); }
    Vec3 operator[](int i) const { return at(&verts[i * 3]); }
};

}  // namespace

struct NavMeshAgent::State {
    Handle<NavMeshSurface> surface;
    // A changed build count means a replaced mesh, so polygon references are worthless; a changed
    // revision only means that some tiles may have been cut again.
    std::uint64_t builds = 0;    // of the surface when the agent stood on it
    std::uint64_t revision = 0;  // of the mesh when the agent last checked its path
    dtPathCorridor corridor;
    Vec3 position;  // on the mesh; last written to the transform
    bool placed = false;
    bool hasPath = false;

    // Looked up afresh on each call, so a surface that is gone or disabled yields null instead of
    // a stale mesh.
    NavMeshData* data() const {
        NavMeshSurface* s = surface.get();
        return s && s->isActiveAndEnabled() ? s->data() : nullptr;
    }
    Corners corners(int max) {
        Corners c;
        NavMeshData* d = data();
        if (d && hasPath) c.count = corridor.findCorners(c.verts, c.flags, c.polys, max, &d->query(), &d->filter());
        return c;
    }
};

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<State>()) { state_->corridor.init(kMaxPath); }
NavMeshAgent::~NavMeshAgent() = default;

// Compares the nearest point on every surface and changes the agent's state only once one is
// found, so a failed call leaves position and path as they were.
bool NavMeshAgent::place(Vec3 position) {
    State& s = *state_;
    NavMeshSurface* best = nullptr;
    dtPolyRef bestRef = 0;
    Vec3 bestPoint;
    float bestDistance = std::numeric_limits<float>::max();
    for (NavMeshSurface* surface : navigation(world()).surfaces()) {
        NavMeshData* data = surface->data();
        if (!data) continue;
        // Waiting obstacle changes are applied first, or the agent could be put on ground that is
        // about to be cut away.
        data->flush();
        dtPolyRef ref;
        Vec3 point;
        if (!data->nearest(position, kNavNearExtents, ref, point)) continue;
        float d = distance(point, position);
        if (d < bestDistance) {
            best = surface;
            bestRef = ref;
            bestPoint = point;
            bestDistance = d;
        }
    }
    if (!best) return false;
    s.surface = best;
    s.builds = best->builds();
    s.revision = best->data()->revision();
    // The corridor shrinks to the single polygon underfoot, which is why the old path is given up
    // below.
    s.corridor.reset(bestRef, ptr(bestPoint));
    s.position = bestPoint;
    s.placed = true;
    s.hasPath = false;
    transform().setPosition(bestPoint);
    return true;
}

bool NavMeshAgent::ensurePlaced() {
    State& s = *state_;
    NavMeshData* data = s.placed ? s.data() : nullptr;
    if (data) data->flush();
    Vec3 now = transform().position();
    // The transform is compared with the position last written to it; a difference above 0.001
    // units must have come from elsewhere.
    bool movedAway = s.placed && distance(now, s.position) > kMovedAway;
    // A new mesh, no mesh, or something moved the agent: stand again and find the way again.
    if (!data || movedAway || s.surface->builds() != s.builds) {
        if (!place(movedAway || !s.placed ? now : s.position)) {
            s.placed = false;
            s.hasPath = false;
            return false;
        }
        if (hasDestination_) plan();
        return true;
    }
    if (data->revision() == s.revision) return true;
    // Tiles were cut again. Only agents whose ground or path lay on them, or whose way
    // was blocked, need to look again.
    s.revision = data->revision();
    // Detour gives a rebuilt tile new references, so a stale first polygon shows that the ground
    // itself was cut again.
    if (!data->mesh().isValidPolyRef(s.corridor.getFirstPoly())) {
        if (!place(s.position)) {
            s.placed = false;
            return false;
        }
        if (hasDestination_) plan();
    } else if (hasDestination_ && (status_ != NavMeshPathStatus::Complete ||
                                   !s.corridor.isValid(kMaxPath, &data->query(), &data->filter()))) {
        plan();
    }
    return true;
}

void NavMeshAgent::plan() {
    State& s = *state_;
    // Cleared first, so each early return below leaves the agent without a path and with an
    // Invalid status.
    s.hasPath = false;
    status_ = NavMeshPathStatus::Invalid;
    NavMeshData* data = s.data();
    if (!s.placed || !data) return;
    dtPolyRef end = 0;
    Vec3 target;
    if (!data->nearest(destination_, kNavNearExtents, end, target) && !data->nearest(destination_, kNavFarExtents, end, target))
        return;
    dtPolyRef path[kMaxPath];
    int count = 0;
    dtStatus st = data->query().findPath(s.corridor.getFirstPoly(), end, s.corridor.getPos(), ptr(target), &data->filter(),
                                         path, &count, kMaxPath);
    if (dtStatusFailed(st) || count == 0) return;
    // The search can succeed without arriving; the path then ends at the point of its last polygon
    // closest to the target.
    bool partial = (st & DT_PARTIAL_RESULT) || path[count - 1] != end;
    if (partial) {
        float closest[3];
        data->query().closestPointOnPoly(path[count - 1], ptr(target), closest, nullptr);
        target = at(closest);
    }
    s.corridor.setCorridor(ptr(target), path, count);
    s.hasPath = true;
    status_ = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

bool NavMeshAgent::setDestination(Vec3 destination) {
    if (!isFinite(destination) || !isActiveAndEnabled() || !ensurePlaced()) return false;
    // Kept so that an unreachable request restores the earlier destination, whose path has to be
    // planned again because the failed attempt dropped it.
    Vec3 previous = destination_;
    bool had = hasDestination_;
    destination_ = destination;
    hasDestination_ = true;
    plan();
    if (status_ == NavMeshPathStatus::Invalid) {
        destination_ = previous;
        hasDestination_ = had;
        if (had) plan();
        return false;
    }
    return true;
}

void NavMeshAgent::resetPath() {
    hasDestination_ = false;
    // The corridor itself is left alone, so the agent still knows the polygon it stands on.
    state_->hasPath = false;
    status_ = NavMeshPathStatus::Invalid;
    velocity_ = Vec3::zero();
}

bool NavMeshAgent::warp(Vec3 position) {
    // A position far from every mesh leaves the agent where it was.
    if (!isFinite(position) || !isActiveAndEnabled() || !place(position)) return false;
    velocity_ = Vec3::zero();
    if (hasDestination_) plan();
    return true;
}

bool NavMeshAgent::hasPath() const { return state_->hasPath && state_->placed; }
bool NavMeshAgent::isOnNavMesh() const { return state_->placed && state_->data(); }

float NavMeshAgent::remainingDistance() const {
    State& s = *state_;
    if (!hasPath()) return 0;
    Corners c = s.corners(kMeasureCorners);
    float total = 0;
    Vec3 from = s.position;
    for (int i = 0; i < c.count; ++i) {
        total += distance(from, c[i]);
        from = c[i];
    }
    // When the corners stop short of the end, the rest is taken as a straight line, so the result
    // can be less than the true length.
    if (!c.reachesEnd()) total += distance(from, at(s.corridor.getTarget()));
    return total;
}

void NavMeshAgent::onEnable() { ensurePlaced(); }

void NavMeshAgent::onDisable() {
    resetPath();
    state_->placed = false;
}

void NavMeshAgent::update() {
    const float dt = world().time().deltaTime;
    if (dt <= 0 || !ensurePlaced()) return;
    steer(dt);
    turn(dt);
}

void NavMeshAgent::steer(float dt) {
    State& s = *state_;
    NavMeshData* data = s.data();
    Corners c = s.corners(kSteerCorners);
    // Infinity stands for an end not yet in sight, which leaves the speed limited by speed_ alone.
    float toEnd = std::numeric_limits<float>::infinity();
    if (c.reachesEnd()) {
        toEnd = 0;
        Vec3 from = s.position;
        for (int i = 0; i < c.count; ++i) {
            toEnd += distance(from, c[i]);
            from = c[i];
        }
    }
    const float allowed = s.hasPath ? toEnd - stoppingDistance_ : 0;
    float wanted = 0;
    if (s.hasPath && !stopped_ && c.count > 0 && allowed > kArrived)
        wanted = std::min(speed_, std::sqrt(2 * acceleration_ * allowed));
    float current = velocity_.magnitude();
    current = moveTowards(current, wanted, acceleration_ * dt);
    // Capped so that a long frame cannot overshoot: at speed 3.5 and 0.02 s the step is 0.07, but
    // with 0.05 allowed it is 0.05.
    float travel = std::min(current * dt, std::max(allowed, 0.0f));
    if (travel <= 0 || c.count == 0) {
        velocity_ = Vec3::zero();
        return;
    }
    // Walks the corners in order, so a long step turns where the path turns.
    Vec3 start = s.position, pos = s.position, heading;
    for (int i = 0; i < c.count && travel > 0; ++i) {
        Vec3 leg = c[i] - pos;
        float length = leg.magnitude();
        // A corner at the agent's own position gives no direction, and dividing by its length
        // would blow up.
        if (length < 1e-6f) continue;
        heading = leg / length;
        Vec3 next = length <= travel ? c[i] : pos + heading * travel;
        travel -= std::min(length, travel);
        // The corridor keeps the move on the mesh and drops polygons already passed, so the
        // position is read back from it, not assumed to be the one asked for.
        s.corridor.movePosition(ptr(next), &data->query(), &data->filter());
        pos = at(s.corridor.getPos());
    }
    s.position = pos;
    transform().setPosition(pos);
    velocity_ = flat(heading) == Vec3::zero() ? Vec3::zero() : heading * current;
    if (c.reachesEnd() && distance(start, pos) >= allowed - kArrived) velocity_ = Vec3::zero();
}

void NavMeshAgent::turn(float dt) {
    Vec3 facing = flat(velocity_);
    // Below 0.001 units per second there is no usable direction, so the object keeps its facing.
    if (facing.sqrMagnitude() < 1e-6f) return;
    Quat current = transform().rotation();
    Quat wanted = Quat::lookRotation(facing.normalized());
    float angle = angleBetween(current, wanted);
    if (angle < 1e-3f) return;
    float step = angularSpeed_ * dt;
    // A step of 2.4 degrees towards a facing 24 degrees away blends by 0.1; a step that covers the
    // whole angle lands on it exactly.
    transform().setRotation(step >= angle ? wanted : slerp(current, wanted, step / angle));
}

}  // namespace engine
