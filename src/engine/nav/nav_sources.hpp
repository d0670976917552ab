#pragma once
#include "engine/core/assets.hpp"
#include "engine/nav/nav_mesh_data.hpp"
#include "engine/physics/collider.hpp"

namespace engine {

// Whether a collider is part of the ground and walls a mesh is built from.
bool isNavigationSource(const Collider& c);
// The collider's solid shape as triangles. Round shapes go in as their bounding boxes.
void appendCollider(const Collider& c, NavInput& input);
// A mesh's triangles, walkable from whichever side faces up. False when its indices are unusable.
bool appendMesh(const Mesh& mesh, const Mat4& localToWorld, NavInput& input);

}  // namespace engine
