#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderBody;

// A solid or trigger shape on a scene object. It takes part in the simulation while
// it is enabled and its object is active, and it uses its object's layer. Sizes are
// in the object's local units, scaled by the object's world scale.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule, Mesh, Controller };

    Collider();
    ~Collider() override;

    virtual Shape shape() const = 0;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // The nearest enabled Rigidbody on this object or above it.
    Rigidbody* attachedRigidbody() const;
    // Stable identity within its world, given when the collider first takes part (0 before).
    std::uint64_t physicsId() const { return id_; }
    // World-space box around the shape at the transform's current pose.
    virtual Bounds bounds() const = 0;

    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

protected:
    // Size, centre or mesh changed: the simulation rebuilds the shape before it next runs.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    friend class CharacterController;
    friend ColliderBody* simulationBody(const Collider& c);

    PhysicsWorld* physics_ = nullptr;  // set while the collider takes part
    std::unique_ptr<ColliderBody> body_;
    std::uint64_t id_ = 0;
    bool isTrigger_ = false;
};

class BoxCollider : public Collider {
public:
    Shape shape() const override { return Shape::Box; }
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    Vec3 size() const { return size_; }
    void setSize(Vec3 s);
    Bounds bounds() const override;

private:
    Vec3 center_;
    Vec3 size_ = Vec3::one();
};

class SphereCollider : public Collider {
public:
    Shape shape() const override { return Shape::Sphere; }
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    float radius() const { return radius_; }
    void setRadius(float r);
    Bounds bounds() const override;

private:
    Vec3 center_;
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };
    Shape shape() const override { return Shape::Capsule; }
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    float radius() const { return radius_; }
    void setRadius(float r);
    // End to end, both caps included.
    float height() const { return height_; }
    void setHeight(float h);
    Axis direction() const { return direction_; }
    void setDirection(Axis axis);
    Bounds bounds() const override;

private:
    Vec3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

// Triangles of a mesh in the object's frame. Queries report which triangle and which
// sub-mesh they hit. A convex collider uses the hull of the vertices instead; a body
// moved by the simulation needs that.
class MeshCollider : public Collider {
public:
    Shape shape() const override { return Shape::Mesh; }
    const MeshPtr& sharedMesh() const { return mesh_; }
    void setSharedMesh(MeshPtr mesh);
    bool convex() const { return convex_; }
    void setConvex(bool convex);
    Bounds bounds() const override;

private:
    MeshPtr mesh_;
    bool convex_ = false;
};

}  // namespace engine
