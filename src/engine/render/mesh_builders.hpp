#pragma once
// Generated geometry for rooms and props. Triangles wind clockwise seen from
// the side their normals face (the side that is drawn); uvs run 0..1 per face.
#include <string>

#include "engine/core/assets.hpp"
#include "engine/core/math.hpp"

namespace engine {

// A box of the given size centred on the origin, faces outward.
MeshPtr makeBoxMesh(Vec3 size = Vec3::one(), std::string name = "Box");
// A flat rectangle in the x-z plane facing up (+y), centred on the origin.
MeshPtr makePlaneMesh(float width = 10.0f, float depth = 10.0f, std::string name = "Plane");
// An upright cylinder centred on the origin, with caps.
MeshPtr makeCylinderMesh(float radius = 0.5f, float height = 2.0f, int segments = 24, std::string name = "Cylinder");
// A unit square in the x-y plane facing -z (towards a camera that looks along +z).
MeshPtr makeQuadMesh(std::string name = "Quad");

}  // namespace engine
