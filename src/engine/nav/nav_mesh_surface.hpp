#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class NavMeshData;

// How the mesh is cut. The defaults suit people in a facility of 20.5-unit rooms
// with doors 2 to 3 units wide.
struct NavMeshBuildSettings {
    float agentRadius = 0.4f;
    float agentHeight = 2.0f;
    float agentClimb = 0.45f;   // highest step an agent walks up
    float agentSlope = 45.0f;   // steepest walkable slope, degrees
    float cellSize = 0.2f;      // horizontal voxel size
    float cellHeight = 0.1f;    // vertical voxel size
    int tileSize = 128;         // cells per tile side; obstacles rebuild only the tiles they touch
};

// A navigation mesh built at run time from the scene's solid colliders. Left out:
// disabled colliders and inactive objects, triggers, character controllers, colliders
// that belong to a Rigidbody (things that move) and colliders on objects whose
// NavMeshObstacle is enabled (they carve the mesh instead). Extra meshes, such as
// those of renderers, can be added as sources.
//
// Several surfaces may hold meshes at once, for areas apart from each other; an agent
// walks on the surface nearest to it.
class NavMeshSurface : public Component {
public:
    enum class Collect { All, Children };

    NavMeshSurface();
    ~NavMeshSurface() override;

    const NavMeshBuildSettings& settings() const { return settings_; }
    void setSettings(const NavMeshBuildSettings& s) { settings_ = s; }
    // Whole scene, or only this object and what is below it.
    Collect collectObjects() const { return collect_; }
    void setCollectObjects(Collect c) { collect_ = c; }

    void addSourceMesh(MeshPtr mesh, const Mat4& localToWorld);
    void clearSourceMeshes() { sources_.clear(); }

    // Builds the mesh now, replacing any it had. False (and a log line) when there was nothing to build from.
    bool buildNavMesh();
    bool hasData() const { return data_ != nullptr; }
    void removeData();

    void onEnable() override;
    void onDisable() override;

    // For agents and obstacles: the mesh, and how many times it was built or removed.
    NavMeshData* data() const { return data_.get(); }
    std::uint64_t builds() const { return builds_; }

private:
    void cutObstacles();

    struct SourceMesh {
        MeshPtr mesh;
        Mat4 localToWorld;
    };
    NavMeshBuildSettings settings_;
    Collect collect_ = Collect::All;
    std::vector<SourceMesh> sources_;
    std::unique_ptr<NavMeshData> data_;
    std::uint64_t builds_ = 0;
};

}  // namespace engine
