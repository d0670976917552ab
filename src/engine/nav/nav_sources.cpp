/*
 * Decides which colliders shape the navigation mesh and turns them into world-space triangles.
 * Boxes become six faces wound outwards, round shapes go through the same box code, and mesh
 * triangles are turned to face up.
 */
#include "engine/nav/nav_sources.hpp"

#include "engine/core/game_object.hpp"
#include "engine/nav/nav_mesh_obstacle.hpp"
#include "engine/physics/character_controller.hpp"

namespace engine {
namespace {

// Two triangles wound so the build sees `outward` as the face's front.
void addFace(NavInput& in, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    // The sign tells whether a, b, c already faces outward. For the top of a box of size 2, a =
    // (-1,1,-1), b = (1,1,-1) and c = (1,1,1) give a cross product of (0,-4,0), against an outward
    // of (0,1,0), so b and c trade places.
    if (dot(cross(b - a, c - a), outward) >= 0) {
        in.addTriangle(a, b, c);
        in.addTriangle(a, c, d);
    } else {
        in.addTriangle(a, c, b);
        in.addTriangle(a, d, c);
    }
}

void addBox(NavInput& in, const Mat4& m, Vec3 center, Vec3 size) {
    Vec3 h = size * 0.5f;
    auto corner = [&](float sx, float sy, float sz) { return m.transformPoint(center + Vec3{sx * h.x, sy * h.y, sz * h.z}); };
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            Vec3 n = axis == 0 ? Vec3{side, 0, 0} : axis == 1 ? Vec3{0, side, 0} : Vec3{0, 0, side};
            Vec3 q[4];
            // The signs walk round the square, so neighbours in q share an edge and q[0] to q[2]
            // is the diagonal addFace splits along.
            const float u[4] = {-1, 1, 1, -1}, v[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k)
                q[k] = axis == 0 ? corner(side, u[k], v[k]) : axis == 1 ? corner(u[k], side, v[k]) : corner(u[k], v[k], side);
            addFace(in, q[0], q[1], q[2], q[3], m.transformDirection(n));
        }
}

}  // namespace

bool isNavigationSource(const Collider& c) {
    if (!c.isActiveAndEnabled() || c.isTrigger() || c.shape() == Collider::Shape::Controller || c.attachedRigidbody())
        return false;
    // An enabled obstacle keeps its collider out even with carving off, so an open door leaves no
    // solid box in the mesh.
    auto* obstacle = c.gameObject().getComponent<NavMeshObstacle>();
    return !(obstacle && obstacle->isActiveAndEnabled());
}

void appendCollider(const Collider& c, NavInput& input) {
    const Transform& t = c.transform();
    switch (c.shape()) {
        case Collider::Shape::Box: {
            const auto& box = static_cast<const BoxCollider&>(c);
            addBox(input, t.localToWorld(), box.center(), box.size());
            return;
        }
        case Collider::Shape::Mesh: {
            const auto& meshCollider = static_cast<const MeshCollider&>(c);
            if (meshCollider.sharedMesh()) appendMesh(*meshCollider.sharedMesh(), t.localToWorld(), input);
            return;
        }
        case Collider::Shape::Sphere:
        case Collider::Shape::Capsule: {
            Bounds b = c.bounds();
            // The bounds are already in world space, hence the identity matrix. A sphere of radius
            // 1 goes in as a box of side 2.
            addBox(input, Mat4::identity(), b.center, b.size());
            return;
        }
        case Collider::Shape::Controller: return;
    }
}

bool appendMesh(const Mesh& mesh, const Mat4& localToWorld, NavInput& input) {
    const std::size_t count = mesh.positions.size();
    if (mesh.indices.size() % 3 != 0) return false;
    // Indices are checked before the first triangle is added, so a refused mesh leaves the input
    // untouched.
    for (std::uint32_t i : mesh.indices)
        if (i >= count) return false;
    std::vector<Vec3> world(count);
    for (std::size_t i = 0; i < count; ++i) world[i] = localToWorld.transformPoint(mesh.positions[i]);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 a = world[mesh.indices[i]], b = world[mesh.indices[i + 1]], c = world[mesh.indices[i + 2]];
        // Points (0,0,0), (1,0,0), (0,0,1) give a y of -1 and are swapped; upright triangles give
        // 0 and keep their order.
        if (cross(b - a, c - a).y < 0) std::swap(b, c);
        input.addTriangle(a, b, c);
    }
    return true;
}

}  // namespace engine
