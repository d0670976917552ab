#pragma once
// Two rooms side by side, joined by a doorway in the wall between them.
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_obstacle.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/physics/physics_scene.hpp"

namespace nav_scene {

using namespace engine;
using physics_scene::addBox;

constexpr float kDoorHalfWidth = 1.25f;

// Room A spans x in [-10, 0], room B x in [0, 10], both z in [-5, 5], under a ceiling 3 up.
// The dividing wall at x = 0 has a doorway for |z| < 1.25. Everything hangs below `root`.
inline GameObject& twoRooms(World& world, Vec3 offset = {}, std::string rootName = "facility") {
    GameObject& root = world.createObject(std::move(rootName));
    root.transform().setPosition(offset);
    auto box = [&](const char* name, Vec3 center, Vec3 size) {
        BoxCollider& b = addBox(world, name, offset + center, size);
        b.transform().setParent(&root.transform());
        return &b;
    };
    box("floor", {0, -0.25f, 0}, {21, 0.5f, 11});
    box("ceiling", {0, 3.25f, 0}, {21, 0.5f, 11});
    box("wallEast", {10.25f, 1.5f, 0}, {0.5f, 3, 11});
    box("wallWest", {-10.25f, 1.5f, 0}, {0.5f, 3, 11});
    box("wallNorth", {0, 1.5f, 5.25f}, {21, 3, 0.5f});
    box("wallSouth", {0, 1.5f, -5.25f}, {21, 3, 0.5f});
    float segment = 5 - kDoorHalfWidth;
    box("dividerNorth", {0, 1.5f, kDoorHalfWidth + segment / 2}, {0.4f, 3, segment});
    box("dividerSouth", {0, 1.5f, -kDoorHalfWidth - segment / 2}, {0.4f, 3, segment});
    return root;
}

// A door leaf filling the doorway: a solid box with an obstacle of the same size.
inline NavMeshObstacle& doorLeaf(World& world, GameObject& root, Vec3 offset = {}) {
    BoxCollider& leaf = addBox(world, "door", offset + Vec3{0, 1.5f, 0}, {0.2f, 3, 2 * kDoorHalfWidth});
    leaf.transform().setParent(&root.transform());
    auto& obstacle = leaf.gameObject().addComponent<NavMeshObstacle>();
    obstacle.setSize({0.2f, 3, 2 * kDoorHalfWidth});
    return obstacle;
}

inline NavMeshSurface& surfaceOn(GameObject& root, NavMeshSurface::Collect collect = NavMeshSurface::Collect::Children) {
    auto& surface = root.addComponent<NavMeshSurface>();
    surface.setCollectObjects(collect);
    return surface;
}

inline NavMeshAgent& agentAt(World& world, Vec3 position, std::string name = "walker") {
    GameObject& o = world.createObject(std::move(name));
    o.transform().setPosition(position);
    return o.addComponent<NavMeshAgent>();
}

// Distance on the floor plane.
inline float flatDistance(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, 0, a.z - b.z}.magnitude(); }

}  // namespace nav_scene
