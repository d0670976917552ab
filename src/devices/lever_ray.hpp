#pragma once
#include "devices/api/devices_services.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/raycast.hpp"
#include "events/api/event_services.hpp"

namespace devices {

// A volume near levers: while the player stands in it, the centre of the
// screen aims at a lever, the hand icon marks it and a tap flips the lever the
// icon marked after the previous frame.
class LeverRay : public engine::Component, public LeverRayService {
public:
    bool rayEnabled = false;  // the player is inside the volume
    engine::Ray centreRay;
    engine::RaycastHit centreHit;
    engine::Handle<engine::GameObject> playerObject;
    engine::Handle<events::TttService> hand;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void aim();
};

}  // namespace devices
