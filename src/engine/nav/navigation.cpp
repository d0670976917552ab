/*
 * Keeps a world's lists of enabled surfaces and obstacles as plain pointers it does not own, so a
 * component must be removed before it is destroyed.
 */
#include "engine/nav/navigation.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace engine {

void Navigation::add(NavMeshSurface& s) {
    // Adding a surface twice keeps its first place.
    if (std::find(surfaces_.begin(), surfaces_.end(), &s) == surfaces_.end()) surfaces_.push_back(&s);
}

void Navigation::remove(NavMeshSurface& s) { std::erase(surfaces_, &s); }

void Navigation::add(NavMeshObstacle& o) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &o) == obstacles_.end()) obstacles_.push_back(&o);
}

void Navigation::remove(NavMeshObstacle& o) { std::erase(obstacles_, &o); }

Navigation& navigation(World& world) {
    if (auto* n = world.system<Navigation>()) return *n;
    return world.addSystem<Navigation>();
}

}  // namespace engine
