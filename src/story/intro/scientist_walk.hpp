#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace devices {
class DoorScript;
}

namespace story {

// A scientist of the cell block who, once the player walks into the volume, goes to a point
// and shuts the door there behind him.
class ScientistWalk : public engine::Component {
public:
    static constexpr float kSpeed = 2;
    static constexpr float kAtPoint = 1;

    engine::Handle<engine::GameObject> scientist;
    bool entered = false;
    engine::Handle<devices::DoorScript> door;
    engine::Handle<engine::GameObject> point;

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace story
