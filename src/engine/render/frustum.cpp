/*
 * Extracts six planes from a view-projection matrix and tests points and boxes against them.
 * Normals are scaled to unit length, so signedDistance gives real distances.
 */
#include "engine/render/frustum.hpp"

#include <cmath>

namespace engine {
namespace {

Plane planeFrom(const Mat4& m, int row, float sign) {
    // Row 3 plus or minus row `row` (Gribb and Hartmann).
    Vec3 n{m.at(3, 0) + sign * m.at(row, 0), m.at(3, 1) + sign * m.at(row, 1), m.at(3, 2) + sign * m.at(row, 2)};
    float d = m.at(3, 3) + sign * m.at(row, 3);
    float length = n.magnitude();
    // Without a direction there is nothing to normalize; with a zero normal, every point gets the
    // same distance d.
    if (length < 1e-12f) return {Vec3::zero(), d};
    return {n / length, d / length};
}

}  // namespace

Frustum Frustum::fromMatrix(const Mat4& m) {
    Frustum f;
    f.planes = {planeFrom(m, 0, 1), planeFrom(m, 0, -1), planeFrom(m, 1, 1),
                planeFrom(m, 1, -1), planeFrom(m, 2, 1), planeFrom(m, 2, -1)};
    return f;
}

bool Frustum::contains(Vec3 p) const {
    for (const Plane& plane : planes)
        if (plane.signedDistance(p) < 0) return false;
    return true;
}

bool Frustum::intersects(const Bounds& box) const {
    for (const Plane& plane : planes) {
        // The corner furthest along the plane's normal.
        Vec3 corner{box.center.x + (plane.normal.x >= 0 ? box.extents.x : -box.extents.x),
                    box.center.y + (plane.normal.y >= 0 ? box.extents.y : -box.extents.y),
                    box.center.z + (plane.normal.z >= 0 ? box.extents.z : -box.extents.z)};
        // For normal (1, 0, 0) and distance 5, a box centred at x = -6 with extent 2 has its
        // corner at -4, so the result is 1 and the box passes this plane.
        if (plane.signedDistance(corner) < 0) return false;
    }
    return true;
}

}  // namespace engine
