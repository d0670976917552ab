#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace world {

// A way out of or onward in the pocket dimension: an exit puts the player back
// into the facility at a random exit point and gives back camera, walking speed,
// stamina and saving; every other role sends the player to its fixed point.
// The pocket dimension deals the roles while the game runs.
class PocketDimensionTrigger : public engine::Component {
public:
    bool exit = false;
    bool returnPoint = false;
    bool arena = false;
    bool next = false;
    bool trench = false;
    bool trap = false;
    engine::Handle<engine::GameObject> point;  // where the player is put; an exit draws it on every entry

    static constexpr float kBlackout = 0.2f;
    static constexpr float kExitFarClip = 20.0f;
    static constexpr float kExitWalkSpeed = 3.0f;
    static constexpr int kFullStamina = 19;

    void onTriggerEnter(engine::Collider& other) override;

private:
    void leave(engine::GameObject& player);
    void teleport(engine::GameObject& player);
};

}  // namespace world
