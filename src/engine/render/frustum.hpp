#pragma once
// The six planes around what a camera sees, for culling and for the game's
// view-volume tests.
#include <array>

#include "engine/core/assets.hpp"
#include "engine/core/math.hpp"

namespace engine {

// Points with dot(normal, p) + distance >= 0 lie on the inner side.
struct Plane {
    Vec3 normal;
    float distance = 0;
    float signedDistance(Vec3 p) const { return dot(normal, p) + distance; }
};

struct Frustum {
    // Left, right, bottom, top, near, far.
    std::array<Plane, 6> planes;

    // From a projection times view matrix with clip space -w..w on every axis.
    static Frustum fromMatrix(const Mat4& viewProjection);
    bool contains(Vec3 point) const;
    // True unless the box lies wholly outside one of the planes: a box that
    // touches a plane, or passes a corner of the volume, counts.
    bool intersects(const Bounds& box) const;
};

}  // namespace engine
