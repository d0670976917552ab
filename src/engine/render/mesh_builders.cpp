/*
 * Builds meshes by appending to parallel arrays of positions, normals and uvs, which must grow
 * together because one index addresses all three. Flat shapes are made of quads from a shared
 * helper, while the cylinder lays out its own side strip and cap fans. Vertices are duplicated
 * wherever normals or uvs differ between neighbouring faces, which keeps edges sharp.
 */
#include "engine/render/mesh_builders.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Appends a quad with corners in clockwise order as seen from its front.
void addQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    // Taken before the corners are pushed, so the indices stay right when the mesh already holds
    // quads: the second quad of a box starts at 4 and uses 4, 5, 6 and 4, 6, 7.
    auto base = static_cast<std::uint32_t>(m.positions.size());
    for (Vec3 p : {a, b, c, d}) {
        m.positions.push_back(p);
        m.normals.push_back(normal);
    }
    m.uvs.insert(m.uvs.end(), {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshPtr named(std::string name) {
    auto m = std::make_shared<Mesh>();
    m->name = std::move(name);
    return m;
}

}  // namespace

MeshPtr makeBoxMesh(Vec3 size, std::string name) {
    MeshPtr m = named(std::move(name));
    Vec3 h = size * 0.5f;
    // Each face: corners from its lower left, going up first (clockwise seen from outside).
    addQuad(*m, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, Vec3::back());
    addQuad(*m, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, Vec3::forward());
    addQuad(*m, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, Vec3::left());
    addQuad(*m, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, Vec3::right());
    addQuad(*m, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, Vec3::up());
    addQuad(*m, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, Vec3::down());
    return m;
}

MeshPtr makePlaneMesh(float width, float depth, std::string name) {
    MeshPtr m = named(std::move(name));
    float x = width * 0.5f, z = depth * 0.5f;
    addQuad(*m, {-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, Vec3::up());
    return m;
}

MeshPtr makeQuadMesh(std::string name) {
    MeshPtr m = named(std::move(name));
    addQuad(*m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, Vec3::back());
    return m;
}

MeshPtr makeCylinderMesh(float radius, float height, int segments, std::string name) {
    MeshPtr m = named(std::move(name));
    // Fewer than three segments enclose no volume, and zero would divide by zero in ring(). The
    // default 24 gives 50 side vertices and 26 for each cap, 102 in all.
    segments = std::clamp(segments, 3, 256);
    float h = height * 0.5f;
    auto ring = [&](int i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        return Vec3{std::sin(a), 0.0f, std::cos(a)};  // clockwise seen from above
    };
    // Side: one strip with seam vertices duplicated so uvs wrap once.
    auto sideBase = static_cast<std::uint32_t>(m->positions.size());
    // Runs to segments inclusive: the last column lies where the first does but has u = 1 instead
    // of 0. Without it the final segment would run the texture backwards from nearly 1 to 0.
    for (int i = 0; i <= segments; ++i) {
        Vec3 n = ring(i);
        float u = static_cast<float>(i) / static_cast<float>(segments);
        m->positions.push_back(n * radius + Vec3{0, -h, 0});
        m->normals.push_back(n);
        m->uvs.push_back({u, 0});
        m->positions.push_back(n * radius + Vec3{0, h, 0});
        m->normals.push_back(n);
        m->uvs.push_back({u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Each column pushed a lower and then an upper vertex, so column i starts at 2 * i. For i
        // = 3 that is 6 and 7, with 8 and 9 in the next column, giving triangles 6, 9, 7 and 6, 8,
        // 9.
        auto b = sideBase + static_cast<std::uint32_t>(2 * i);
        // Lower i, upper i, upper i+1, lower i+1: clockwise seen from outside.
        m->indices.insert(m->indices.end(), {b, b + 3, b + 1, b, b + 2, b + 3});
    }
    // Caps: a fan around a centre vertex each.
    for (float side : {1.0f, -1.0f}) {
        Vec3 normal{0, side, 0};
        auto centre = static_cast<std::uint32_t>(m->positions.size());
        m->positions.push_back({0, side * h, 0});
        m->normals.push_back(normal);
        m->uvs.push_back({0.5f, 0.5f});
        for (int i = 0; i <= segments; ++i) {
            Vec3 n = ring(i);
            m->positions.push_back(n * radius + Vec3{0, side * h, 0});
            m->normals.push_back(normal);
            // Maps the unit circle onto the circle inscribed in the uv square, so the picture
            // keeps its scale whatever the radius.
            m->uvs.push_back({0.5f + n.x * 0.5f, 0.5f + n.z * 0.5f});
        }
        for (int i = 0; i < segments; ++i) {
            auto a = centre + 1 + static_cast<std::uint32_t>(i);
            // The ring runs clockwise seen from above, so the bottom cap swaps two corners to wind
            // clockwise seen from below.
            if (side > 0) m->indices.insert(m->indices.end(), {centre, a, a + 1});
            else m->indices.insert(m->indices.end(), {centre, a + 1, a});
        }
    }
    return m;
}

}  // namespace engine
