#pragma once
// The machine's two controls on its panel, worked through its control ray:
// the setting knob, one setting further at each use, and the start key, which
// starts a run and turns back 7 s later. Each shows its position as a turn
// about its own z axis, by the z part of its rotation.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Transform;
}

namespace refiner {

class ZEV914;

class ZEV914knob : public engine::Component {
public:
    float rotationZ = 0;  // the z part of the knob's rotation, not an angle
    engine::Handle<ZEV914> zev;

    // The turn's z part that shows each setting, 0 Rough to 4 Very Fine.
    static constexpr float kShown[] = {0.9f, 0.4f, 0.0f, -0.4f, -0.9f};

    // Rough follows Very Fine. A setting outside them stays, shown again as it was.
    void Use();
};

class ZEV914key : public engine::Component {
public:
    float rotationZ = 0;
    engine::Handle<ZEV914> zev;

    static constexpr float kTurned = -0.9f;
    static constexpr float kReturnDelay = 7.0f;

    // Starts a run; during one it does nothing.
    void Use();
    engine::Routine KeyReturnRoutine(float delay);
};

// Shows a control at the z part of its rotation, keeping the rest of its pose.
void showTurn(engine::Transform& control, float rotationZ);

}  // namespace refiner
