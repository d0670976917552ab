#pragma once
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

// A box that cuts itself out of every navigation mesh it overlaps while it is enabled
// and carving (a door leaf while the door is shut). The cut grows by the agents' radius
// and follows the object when it moves or turns about the vertical.
class NavMeshObstacle : public Component {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    Vec3 size() const { return size_; }
    void setSize(Vec3 s);
    bool carving() const { return carving_; }
    void setCarving(bool carve);

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // World-space box as it is cut now: centre, half size and turn about y.
    struct Shape {
        Vec3 center;
        Vec3 halfExtents;
        float yaw = 0;  // radians, the turn of the box's x axis towards z
        bool operator==(const Shape&) const = default;
    };
    Shape worldShape() const;
    std::uint64_t obstacleId() const { return id_; }

private:
    void recut();

    Vec3 center_;
    Vec3 size_ = Vec3::one();
    bool carving_ = true;
    bool cut_ = false;
    Shape lastCut_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
