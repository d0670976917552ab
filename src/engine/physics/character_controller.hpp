#pragma once
#include <cstdint>

#include "engine/physics/collider.hpp"

namespace engine {

class CharacterController;
class Rigidbody;
class GameObject;

// Where the last move touched something.
enum CollisionFlags : std::uint8_t {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

// One contact during a move, sent to every component of the controller's object.
struct ControllerHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the touched collider's object
    Rigidbody* rigidbody = nullptr;    // the body the touched collider belongs to, if any
    Vec3 point;
    Vec3 normal;
    Vec3 moveDirection;
    float moveLength = 0;
};

// An upright capsule moved only by move(): it slides along what it meets, climbs steps
// up to stepOffset, walks slopes up to slopeLimit and stops at walls. Triggers see it,
// rays hit it, and setting its transform's position teleports it. It does not rotate
// with its object.
class CharacterController : public Collider {
public:
    Shape shape() const override { return Shape::Controller; }

    // Moves by a displacement and reports what was touched. Does nothing while the
    // controller is disabled or its object inactive.
    std::uint8_t move(Vec3 motion);

    bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    std::uint8_t collisionFlags() const { return flags_; }
    // Distance moved by the last move over the frame's delta time.
    Vec3 velocity() const { return velocity_; }

    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    // Capsule centre relative to the object's position, turned with the object.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float s) { stepOffset_ = s < 0 ? 0 : s; }
    // Steepest walkable slope, in degrees.
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }

    Bounds bounds() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Vec3 center_;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    std::uint8_t flags_ = kCollidedNone;
    Vec3 velocity_;
};

}  // namespace engine
