#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace devices {

class Tesla;

// The squad's volume at a gate: it holds every soldier that steps in,
// announces the gate, counts 50 ticks of 0.2 s, switches the gate off for
// 30 s and lets the soldiers through.
class MTFTesla : public engine::Component {
public:
    engine::Handle<Tesla> tesla;
    std::vector<engine::Handle<engine::GameObject>> ntf;
    int times = 50;
    bool runned = false;

    static constexpr int kTicks = 50;
    static constexpr float kTickSeconds = 0.2f;
    static constexpr float kGateOff = 30.0f;

    void TeslaSquadCountdown();
    void TeslaSquadRestore();

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void holdAll(bool stopped);
};

}  // namespace devices
