#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "player/api/player_services.hpp"

namespace engine {
class GameObject;
}

namespace player {

// On the player's camera: while a target is set (by scripted events and
// items), turns the player toward it and levels the camera.
class LookAtSomePoint : public engine::Component, public LookAtSomePointService {
public:
    engine::Vec3 lookPoint;
    engine::Vec3 offset;
    engine::Handle<engine::GameObject> toLook;  // none: look-at mode off
    float speed = 2;                            // turning rate per second
    engine::Handle<engine::GameObject> player;  // the node that turns toward the target

    void setToLook(engine::GameObject* target) override { toLook = target; }

    void start() override;
    void update() override;
};

}  // namespace player
