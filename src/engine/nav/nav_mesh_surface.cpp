#include "engine/nav/nav_mesh_surface.hpp"

#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_data.hpp"
#include "engine/nav/nav_sources.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/platform/log.hpp"

namespace engine {

NavMeshSurface::NavMeshSurface() = default;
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
    ++builds_;
    if (!data_) {
        logWarning("Navigation mesh of '" + name() + "' not built: " + error);
        return false;
    }
    for (NavMeshObstacle* o : navigation(world()).obstacles())
        if (o->carving()) data_->setObstacle(o->obstacleId(), o->worldShape());
    return true;
}

void NavMeshSurface::removeData() {
    if (!data_) return;
    data_.reset();
    ++builds_;
}

std::uint64_t NavMeshSurface::revision() const { return (builds_ << 32) + (data_ ? data_->revision() : 0); }

void NavMeshSurface::onEnable() { navigation(world()).add(*this); }
void NavMeshSurface::onDisable() { navigation(world()).remove(*this); }

}  // namespace engine
