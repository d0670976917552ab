// Simulation shapes built from collider settings, and the shared triangle data of meshes.
#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_internal.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

// Lower limit for half extents and radii, so that a zero size or scale still gives a shape with
// some volume.
constexpr float kSmallest = 1e-4f;
// Hulls with more points are reduced; the simulation's cost grows with every point.
constexpr int kMaxHullPoints = 255;

float largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

// Scales first, then halves and drops the sign per axis: size 2 under scale -3 gives a half extent
// of 3.
btVector3 halfExtents(Vec3 size, Vec3 scale) {
    Vec3 h = engine::scale(size, scale) * 0.5f;
    return {std::max(std::fabs(h.x), kSmallest), std::max(std::fabs(h.y), kSmallest), std::max(std::fabs(h.z), kSmallest)};
}

std::unique_ptr<btCollisionShape> capsule(CapsuleCollider::Axis axis, float radius, float height) {
    radius = std::max(radius, kSmallest);
    float cylinder = std::max(height - 2 * radius, 0.0f);
    switch (axis) {
        case CapsuleCollider::Axis::X: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case CapsuleCollider::Axis::Y: return std::make_unique<btCapsuleShape>(radius, cylinder);
        case CapsuleCollider::Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    }
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

// Builds a convex hull from the vertices alone; the triangles play no part. The scale is baked
// into the points, so a new scale needs a new hull.
std::unique_ptr<btCollisionShape> hull(const TriangleMeshData& data, Vec3 scale) {
    auto shape = std::make_unique<btConvexHullShape>();
    // Vertices are a flat x, y, z list, hence the step of 3. Passing false puts off the bounds
    // update, which then runs once after the last point.
    for (std::size_t i = 0; i + 2 < data.vertices.size(); i += 3)
        shape->addPoint(btVector3(data.vertices[i] * scale.x, data.vertices[i + 1] * scale.y, data.vertices[i + 2] * scale.z),
                        false);
    shape->recalcLocalAabb();
    if (shape->getNumPoints() <= kMaxHullPoints) return shape;
    btShapeHull reduced(shape.get());
    reduced.buildHull(shape->getMargin());
    auto small = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < reduced.numVertices(); ++i) small->addPoint(reduced.getVertexPointer()[i], false);
    small->recalcLocalAabb();
    return small;
}

}  // namespace

// Returns the triangle data shared by all colliders of this mesh, building it on first use or
// after the mesh's revision changes. Null means there is no mesh or its triangles cannot be used.
// The cache holds weak references, so the data lives only as long as someone uses it.
std::shared_ptr<TriangleMeshData> PhysicsWorld::Impl::triangleData(const MeshPtr& mesh) {
    if (!mesh) return nullptr;
    auto& entry = meshCache[mesh.get()];
    // The key is a bare address, which a new mesh may reuse after the old one is freed. Comparing
    // the locked mesh as well as the revision rules out data left from the earlier one.
    if (auto data = entry.data.lock(); data && entry.mesh.lock() == mesh && entry.revision == mesh->revision) return data;

    const std::size_t count = mesh->positions.size();
    // Bullet reads vertices by index without checking them and counts in int, so each index must
    // name an existing vertex and the count must fit.
    bool valid = count > 0 && !mesh->indices.empty() && mesh->indices.size() % 3 == 0 &&
                 count <= static_cast<std::size_t>(std::numeric_limits<int>::max());
    for (std::size_t i = 0; valid && i < mesh->indices.size(); ++i) valid = mesh->indices[i] < count;
    if (!valid) {
        logError("Mesh collider: mesh '" + mesh->name + "' has no usable triangles");
        meshCache.erase(mesh.get());
        return nullptr;
    }
    auto data = std::make_shared<TriangleMeshData>();
    data->revision = mesh->revision;
    data->vertices.reserve(count * 3);
    for (Vec3 p : mesh->positions) data->vertices.insert(data->vertices.end(), {p.x, p.y, p.z});
    data->indices.assign(mesh->indices.begin(), mesh->indices.end());
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(data->indices.size() / 3);
    // Bullet keeps these pointers and does not copy. Both vectors are filled before this point and
    // must not be resized afterwards.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(count);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    data->array.addIndexedMesh(part, PHY_INTEGER);
    // The shape refers to the array inside the same object, so they must live and die together.
    data->shape = std::make_unique<btBvhTriangleMeshShape>(&data->array, true);
    entry = {mesh, mesh->revision, data};
    // Drop entries whose meshes are gone, so the cache does not grow with every mesh ever used.
    std::erase_if(meshCache, [](const auto& e) { return e.second.mesh.expired(); });
    return data;
}

// Fills the body's shape from the collider's settings and returns false when nothing usable can be
// made. The role must be set beforehand, because it decides how a mesh is built.
bool PhysicsWorld::Impl::buildShape(Collider& c, ColliderBody& body) {
    const Vec3 scale = colliderScale(c);
    body.builtScale = scale;
    switch (c.shape()) {
        case Collider::Shape::Box: {
            auto& box = static_cast<BoxCollider&>(c);
            body.shape = std::make_unique<btBoxShape>(halfExtents(box.size(), scale));
            return true;
        }
        case Collider::Shape::Sphere: {
            auto& sphere = static_cast<SphereCollider&>(c);
            body.shape = std::make_unique<btSphereShape>(std::max(sphere.radius() * largest(scale), kSmallest));
            return true;
        }
        case Collider::Shape::Capsule: {
            auto& cap = static_cast<CapsuleCollider&>(c);
            // A capsule scales its height along its axis and its radius by the larger of the other
            // two. For a Y capsule with radius 0.5, height 2 and scale (2, 3, 1), the result is
            // radius 1 and height 6.
            float along = cap.direction() == CapsuleCollider::Axis::X   ? scale.x
                          : cap.direction() == CapsuleCollider::Axis::Y ? scale.y
                                                                        : scale.z;
            float across = cap.direction() == CapsuleCollider::Axis::X   ? std::max(scale.y, scale.z)
                           : cap.direction() == CapsuleCollider::Axis::Y ? std::max(scale.x, scale.z)
                                                                         : std::max(scale.x, scale.y);
            body.shape = capsule(cap.direction(), cap.radius() * across, cap.height() * along);
            return true;
        }
        case Collider::Shape::Controller: {
            auto& cc = static_cast<CharacterController&>(c);
            // Radius and height are used as they are, without the scale, and the capsule is always
            // along Y.
            body.shape = capsule(CapsuleCollider::Axis::Y, cc.radius(), cc.height());
            return true;
        }
        case Collider::Shape::Mesh: {
            auto& meshCollider = static_cast<MeshCollider&>(c);
            // Recorded before the build can fail, so an unusable mesh still has its revision
            // noted.
            if (meshCollider.sharedMesh()) body.meshRevision = meshCollider.sharedMesh()->revision;
            body.mesh = triangleData(meshCollider.sharedMesh());
            if (!body.mesh) return false;
            // A moving body cannot collide through loose triangles: it always uses the hull.
            if (meshCollider.convex() || body.role == BodyRole::Dynamic) {
                body.shape = hull(*body.mesh, scale);
            } else if (scale != Vec3::one()) {
                // Wraps the shared triangles instead of copying them, so body.mesh has to outlive
                // this shape. At scale one no shape is set here and the shared one serves
                // directly.
                body.shape = std::make_unique<btScaledBvhTriangleMeshShape>(body.mesh->shape.get(), toBt(scale));
            }
            return true;
        }
    }
    return false;
}

}  // namespace engine
