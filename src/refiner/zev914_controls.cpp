/*
 * Each use of a control acts on the linked machine, then shows the outcome through showTurn; with
 * no machine linked the key does nothing and the knob shows its stored turn again.
 */
#include "refiner/zev914_controls.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "refiner/recipes.hpp"
#include "refiner/zev914.hpp"

namespace refiner {

void showTurn(engine::Transform& control, float rotationZ) {
    const engine::Quat q = control.localRotation();
    // With x and y at 0, a z part of 0.9 against the fixed w of 1 shows as about 84 degrees.
    control.setLocalRotation(engine::Quat{q.x, q.y, rotationZ, 1.0f}.normalized());
}

void ZEV914knob::Use() {
    if (zev && zev->g >= 0 && zev->g < kSettings) {
        zev->g = (zev->g + 1) % kSettings;
        rotationZ = kShown[zev->g];
    }
    showTurn(transform(), rotationZ);
}

void ZEV914key::Use() {
    if (!zev || !zev->Use(true)) return;
    rotationZ = kTurned;
    showTurn(transform(), rotationZ);
    startRoutine(KeyReturnRoutine(kReturnDelay));
}

engine::Routine ZEV914key::KeyReturnRoutine(float delay) {
    co_await engine::WaitForSeconds{delay};
    rotationZ = 0;
    showTurn(transform(), rotationZ);
}

}  // namespace refiner
