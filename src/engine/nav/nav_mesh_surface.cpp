/*
 * Gathers colliders and added meshes into one input, builds the mesh from it, then cuts the
 * registered obstacles into the result. The mesh outlives a disable, which only takes the surface
 * off the registry.
 */
#include "engine/nav/nav_mesh_surface.hpp"

#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_data.hpp"
#include "engine/nav/nav_sources.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/platform/log.hpp"

namespace engine {

NavMeshSurface::NavMeshSurface() = default;
// Defined here because destroying data_ needs the complete NavMeshData, which the header only
// declares.
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::addSourceMesh(MeshPtr mesh, const Mat4& localToWorld) {
    if (mesh) sources_.push_back({std::move(mesh), localToWorld});
}

bool NavMeshSurface::buildNavMesh() {
    NavInput input;
    std::vector<Collider*> colliders = collect_ == Collect::All ? world().findObjectsOfType<Collider>()
                                                                : gameObject().getComponentsInChildren<Collider>();
    for (Collider* c : colliders)
        if (isNavigationSource(*c)) appendCollider(*c, input);
    for (const SourceMesh& s : sources_)
        if (!appendMesh(*s.mesh, s.localToWorld, input))
            logWarning("Navigation: source mesh '" + s.mesh->name + "' has indices past its vertices and is left out");

    std::string error;
    data_ = NavMeshData::build(settings_, input, error);
    // Counted after a failed build too, since the assignment above has already dropped the old
    // mesh.
    ++builds_;
    if (!data_) {
        logWarning("Navigation mesh of '" + name() + "' not built: " + error);
        return false;
    }
    cutObstacles();
    return true;
}

void NavMeshSurface::cutObstacles() {
    // Obstacles that changed while this surface was off are brought up to date.
    std::vector<std::uint64_t> carving;
    for (NavMeshObstacle* o : navigation(world()).obstacles())
        if (o->carving()) {
            carving.push_back(o->obstacleId());
            data_->setObstacle(o->obstacleId(), o->worldShape());
        }
    // An obstacle that stopped carving while this surface was unregistered could not remove its
    // cut here, so the ids still carving are passed on.
    data_->keepObstacles(carving);
}

void NavMeshSurface::removeData() {
    if (!data_) return;
    data_.reset();
    ++builds_;
}

void NavMeshSurface::onEnable() {
    navigation(world()).add(*this);
    // Obstacles reach registered surfaces only, so the cuts in a kept mesh may be out of date by
    // now.
    if (data_) cutObstacles();
}
void NavMeshSurface::onDisable() { navigation(world()).remove(*this); }

}  // namespace engine
