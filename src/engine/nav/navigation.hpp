#pragma once
#include <vector>

#include "engine/core/system.hpp"

namespace engine {

class World;
class NavMeshSurface;
class NavMeshObstacle;

// The enabled surfaces and obstacles of a world, in the order they were enabled.
class Navigation : public System {
public:
    const std::vector<NavMeshSurface*>& surfaces() const { return surfaces_; }
    const std::vector<NavMeshObstacle*>& obstacles() const { return obstacles_; }

    void add(NavMeshSurface& s);
    void remove(NavMeshSurface& s);
    void add(NavMeshObstacle& o);
    void remove(NavMeshObstacle& o);

private:
    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshObstacle*> obstacles_;
};

// The world's navigation registry, added on first use.
Navigation& navigation(World& world);

}  // namespace engine
