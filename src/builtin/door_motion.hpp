#pragma once
#include "devices/door_script.hpp"
#include "engine/core/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace builtin {

// The pose of a door's leaves: slides them apart while the door record on the
// same object says open and together while it says shut, for as long as the
// door's animation runs (culling pauses it far from the player; an inert door
// has none).
class DoorMotion : public engine::Component {
public:
    engine::Handle<engine::GameObject> leaves[2];
    engine::Vec3 closedAt[2];  // local positions
    engine::Vec3 openAt[2];
    float speed = 0.2f;  // local units per second

    void awake() override;
    void update() override;

private:
    engine::Handle<devices::DoorScript> door_;
    engine::Handle<engine::Animator> animation_;
};

}  // namespace builtin
