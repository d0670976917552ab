/*
 * Builds a box, plane, quad and cylinder and checks their raw arrays: vertex and index counts,
 * winding against the stored normals, and bounds centred on the origin. A second test looks at the
 * cylinder alone, at its side normals and its smallest segment count.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/mesh_builders.hpp"

namespace engine {
namespace {

TEST(MeshBuilders, EveryTriangleWindsClockwiseTowardsItsNormalAndFitsTheSize) {
    struct Case {
        const char* what;
        MeshPtr mesh;
        Vec3 size;
        std::size_t vertices, triangles;
    };
    const Case cases[] = {
        {"box", makeBoxMesh({2, 3, 4}), {2, 3, 4}, 24, 12},
        {"plane", makePlaneMesh(6, 8), {6, 0, 8}, 4, 2},
        {"quad", makeQuadMesh(), {1, 1, 0}, 4, 2},
        {"cylinder", makeCylinderMesh(0.5f, 2, 12), {1, 2, 1}, 2 * 13 + 2 * 14, 12 * 2 + 2 * 12},
    };
    for (const auto& c : cases) {
        const Mesh& m = *c.mesh;
        // The counts are asserted, not expected, because the loop below indexes positions and
        // normals without further checks. For the 12-segment cylinder they are 26 + 28 = 54
        // vertices and 24 + 24 = 48 triangles, so 144 indices.
        ASSERT_EQ(m.positions.size(), c.vertices) << c.what;
        ASSERT_EQ(m.normals.size(), c.vertices) << c.what;
        ASSERT_EQ(m.uvs.size(), c.vertices) << c.what;
        ASSERT_EQ(m.indices.size(), c.triangles * 3) << c.what;
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            ASSERT_LT(std::max({m.indices[i], m.indices[i + 1], m.indices[i + 2]}), m.positions.size()) << c.what;
            Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], d = m.positions[m.indices[i + 2]];
            // In the game's left-handed frame this cross product points out of the clockwise side.
            Vec3 face = cross(b - a, d - a);
            // The strict comparison also fails a triangle with no area, whose cross product is
            // zero.
            EXPECT_GT(dot(face, m.normals[m.indices[i]]), 0) << c.what << " triangle " << i / 3;
        }
        Bounds b = m.bounds();
        EXPECT_LT(distance(b.center, Vec3::zero()), 1e-5f) << c.what;
        EXPECT_LT(distance(b.size(), c.size), 1e-4f) << c.what;
    }
}

TEST(MeshBuilders, CylinderSideNormalsPointAwayFromTheAxis) {
    MeshPtr m = makeCylinderMesh(1, 2, 8);
    for (std::size_t i = 0; i < m->positions.size(); ++i) {
        Vec3 p = m->positions[i], n = m->normals[i];
        if (std::fabs(n.y) > 0.5f) continue;  // caps
        // Dropping y leaves the direction from the axis to the vertex; a normal pointing inwards
        // would give -1.
        EXPECT_NEAR(dot(Vec3{p.x, 0, p.z}.normalized(), n), 1.0f, 1e-5f);
    }
    // One segment asked for gives 6 side and 6 cap triangles, so 36 indices.
    EXPECT_EQ(makeCylinderMesh(1, 1, 1)->indices.size(), (3u * 2 + 3u * 2) * 3);  // held to 3 segments
}

}  // namespace
}  // namespace engine
