#pragma once
// A built navigation mesh: Detour's mesh and query, and the tile cache that re-cuts
// tiles when obstacles change. Only the navigation layer's sources include this.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/nav/nav_mesh_obstacle.hpp"
#include "engine/nav/nav_mesh_surface.hpp"

namespace engine {

// Triangles in world space: three floats per vertex, three vertex indices per triangle.
struct NavInput {
    std::vector<float> vertices;
    std::vector<int> triangles;
    void addTriangle(Vec3 a, Vec3 b, Vec3 c);
};

inline const float* ptr(const Vec3& v) { return &v.x; }

// Boxes searched for the mesh point nearest to a position: to stand on, or to head for
// (then a wider one when nothing is that close).
inline constexpr Vec3 kNavNearExtents{2, 4, 2};
inline constexpr Vec3 kNavFarExtents{10, 20, 10};

class NavMeshData {
public:
    // Null, with the reason in `error`, when there is nothing to build or the settings are unusable.
    static std::unique_ptr<NavMeshData> build(const NavMeshBuildSettings& settings, const NavInput& input,
                                              std::string& error);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    dtNavMesh& mesh() { return *mesh_; }
    dtNavMeshQuery& query() { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    const Bounds& bounds() const { return bounds_; }
    // Bumped whenever tiles change.
    std::uint64_t revision() const { return revision_; }

    // The nearest point of the mesh within a box around a position.
    bool nearest(Vec3 position, Vec3 halfExtents, dtPolyRef& ref, Vec3& point);

    // Obstacles by the caller's id, applied by the next flush(). Setting the shape an
    // obstacle already has changes nothing.
    void setObstacle(std::uint64_t id, const NavMeshObstacle::Shape& shape);
    void removeObstacle(std::uint64_t id);
    // Removes every obstacle whose id is not listed.
    void keepObstacles(const std::vector<std::uint64_t>& ids);
    void flush();

private:
    NavMeshData() = default;
    struct Op {
        std::uint64_t id;
        bool add;
        NavMeshObstacle::Shape shape;
    };

    NavMeshBuildSettings settings_;
    Bounds bounds_;
    dtNavMesh* mesh_ = nullptr;
    dtTileCache* cache_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtTileCacheAlloc> alloc_;
    std::unique_ptr<dtTileCacheCompressor> compressor_;
    std::unique_ptr<dtTileCacheMeshProcess> process_;
    dtQueryFilter filter_;
    struct Cut {
        dtObstacleRef ref = 0;
        NavMeshObstacle::Shape shape;
    };
    std::map<std::uint64_t, Cut> obstacles_;
    std::vector<Op> pending_;
    std::uint64_t revision_ = 1;
    bool full_ = false;  // obstacle table exhausted once; reported once
};

}  // namespace engine
