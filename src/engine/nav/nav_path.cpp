/*
 * Answers path queries with Detour in three stages: pick the surface mesh nearest the start, find
 * a corridor of polygons to the goal, then pull it straight into corners. The finder keeps its
 * query bound to the last mesh chosen, and ready must succeed before find uses it.
 */
#include "engine/nav/nav_path.hpp"

#include <limits>

#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_data.hpp"
#include "engine/nav/navigation.hpp"

namespace engine {

namespace {

constexpr int kMaxPolys = 2048;
constexpr int kMaxCorners = 512;
constexpr int kQueryNodes = 4096;

}  // namespace

float NavPath::length() const {
    float total = 0;
    // Corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7; with fewer than two corners the length is
    // 0.
    for (std::size_t i = 1; i < corners.size(); ++i) total += distance(corners[i - 1], corners[i]);
    return total;
}

NavPathFinder::NavPathFinder(const World& world) : world_(world), query_(std::make_unique<dtNavMeshQuery>()) {}
NavPathFinder::~NavPathFinder() = default;

// Points the query at the mesh of the surface nearest the point.
bool NavPathFinder::ready(Vec3 near) {
    // Looks the registry up without adding it, as the world is const here.
    const Navigation* nav = world_.system<Navigation>();
    if (!nav) return false;
    const dtNavMesh* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    dtNavMeshQuery probe;
    for (const NavMeshSurface* surface : nav->surfaces()) {
        NavMeshData* data = surface->isActiveAndEnabled() ? surface->data() : nullptr;
        if (!data || dtStatusFailed(probe.init(&data->mesh(), kQueryNodes))) continue;
        dtPolyRef ref = 0;
        float found[3];
        dtQueryFilter filter;
        // Detour can succeed and still leave ref at 0 when no polygon lies within the search box,
        // so both are checked.
        if (dtStatusFailed(probe.findNearestPoly(ptr(near), ptr(kNavNearExtents), &filter, &ref, found)) || !ref) continue;
        const float d = distance(near, {found[0], found[1], found[2]});
        // On a tie the surface enabled first wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = &data->mesh();
        }
    }
    if (!best) return false;
    if (best != mesh_ && dtStatusFailed(query_->init(best, kQueryNodes))) return false;
    mesh_ = best;
    return true;
}

NavPath NavPathFinder::find(Vec3 from, Vec3 to) {
    // Starts out Invalid with no corners, and the early returns below hand it back like that.
    NavPath path;
    if (!ready(from)) return path;
    dtQueryFilter filter;
    dtPolyRef start = 0, end = 0;
    float startPoint[3], endPoint[3];
    if (dtStatusFailed(query_->findNearestPoly(ptr(from), ptr(kNavNearExtents), &filter, &start, startPoint)) || !start)
        return path;
    // Only the destination gets a second, wider search; a start off the mesh fails at once.
    if ((dtStatusFailed(query_->findNearestPoly(ptr(to), ptr(kNavNearExtents), &filter, &end, endPoint)) || !end) &&
        (dtStatusFailed(query_->findNearestPoly(ptr(to), ptr(kNavFarExtents), &filter, &end, endPoint)) || !end))
        return path;
    std::vector<dtPolyRef> polys(kMaxPolys);
    int count = 0;
    const dtStatus st = query_->findPath(start, end, startPoint, endPoint, &filter, polys.data(), &count, kMaxPolys);
    if (dtStatusFailed(st) || count == 0) return path;
    // A corridor that ends on another polygon than the goal's also counts as partial, whatever the
    // status flag says.
    const bool partial = (st & DT_PARTIAL_RESULT) || polys[count - 1] != end;
    // Moves the end onto the last polygon reached, so the corners stop there and not at a goal
    // outside the corridor.
    if (partial) query_->closestPointOnPoly(polys[count - 1], endPoint, endPoint, nullptr);
    std::vector<float> corners(kMaxCorners * 3);
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(startPoint, endPoint, polys.data(), count, corners.data(), nullptr, nullptr,
                                                &cornerCount, kMaxCorners)))
        return path;
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return path;
}

}  // namespace engine
