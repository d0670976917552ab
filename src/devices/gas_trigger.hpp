#pragma once
#include "engine/core/component.hpp"

namespace devices {

// A gassed volume: while the player stands in it without a protecting head
// item, the blink meter runs at its fastest pace, renewed every 3 s.
class GasTrigger : public engine::Component {
public:
    bool playerInside = false;

    static constexpr float kTickSeconds = 3.0f;
    static constexpr float kFastPaceSteps = 90.0f;

    void GasTick();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    // A volume switched off hears no exit, yet its renewal would go on: it stings no one.
    void onDisable() override { playerInside = false; }
    void describeMethods(engine::MethodTable& m) const override;
};

}  // namespace devices
