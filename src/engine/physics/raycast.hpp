#pragma once
// What scene queries take and give back.
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/math.hpp"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

// One bit per object layer (GameObject::layer(), 0 to 31).
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
// Objects on this layer are left out of queries that use the default mask.
constexpr int kIgnoreRaycastLayer = 2;
constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~(LayerMask{1} << kIgnoreRaycastLayer);
constexpr LayerMask layerBit(int layer) { return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0; }

constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// Queries and moves refuse points and directions with NaN or infinite parts.
inline bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Whether trigger volumes count as hits. Queries leave them out unless asked.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;    // the body the collider moves with, if any
    GameObject* gameObject = nullptr;  // the body's object, else the collider's
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    // Mesh colliders only: the triangle (position in the index list / 3) and its sub-mesh; -1 otherwise.
    int triangleIndex = -1;
    int subMeshIndex = -1;
};

}  // namespace engine
