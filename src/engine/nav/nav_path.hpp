#pragma once
// Ways over the navigation mesh for planners that look ahead without walking
// (the way an agent would take, from anywhere to anywhere). Each finder has a
// query of its own, so asking changes nothing that agents use.
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/nav/nav_mesh_agent.hpp"

class dtNavMeshQuery;
class dtNavMesh;

namespace engine {

class World;

struct NavPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    // Where the way turns, from the start's point on the mesh to its end (the
    // destination's point, or the nearest the mesh reaches to it when Partial).
    std::vector<Vec3> corners;
    float length() const;
};

class NavPathFinder {
public:
    explicit NavPathFinder(const World& world);
    ~NavPathFinder();
    NavPathFinder(const NavPathFinder&) = delete;
    NavPathFinder& operator=(const NavPathFinder&) = delete;

    // The way from the mesh point nearest `from` to the one nearest `to`, on the
    // surface nearest `from`, as the mesh is cut now (closed doors included).
    NavPath find(Vec3 from, Vec3 to);

private:
    bool ready(Vec3 near);

    const World& world_;
    std::unique_ptr<dtNavMeshQuery> query_;
    const dtNavMesh* mesh_ = nullptr;
};

}  // namespace engine
