/*
 * Moves one view node by two sine waves: a vertical bob and a roll of twice its period, whose
 * peaks set off the footsteps. The same roll wave slows a bleeding player through the controller's
 * speeds. A death overrides all of it until ChangeRotation or Return clears the flag.
 */
#include "player/anim_test.hpp"

#include "engine/core/fields.hpp"

#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "player/first_person_controller.hpp"
#include "player/foot_steps.hpp"
#include "player/health.hpp"
#include "player/stamina.hpp"

namespace player {

namespace {

constexpr float kTwoPi = 6.2831855f;

}  // namespace

float AnimTest::sinSpeed(float time, float amplitude, float period, float phase) {
    const float w = kTwoPi / period;
    return w * amplitude * std::sin(w * (time + phase));
}

void AnimTest::Death() {
    death = true;
    deathAngle = 0;
}

void AnimTest::ChangeRotation(float angle) {
    addRotAngle = guard_.finite(*this, "addRotAngle", angle, 0);
    death = false;
    transform().setLocalPosition({0, 0, 0});
    transform().setLocalEulerAngles({0, 0, addRotAngle});
}

void AnimTest::Return() {
    death = false;
    transform().setLocalPosition({0, 0, 0});
    transform().setLocalEulerAngles({0, 0, 0});
}

void AnimTest::start() {
    step = kStep;
    fakeWalk = false;
    amplitude = kWalkAmplitude;
    frequency = kWalkFrequency;
    stamina = world().findObjectOfType<Stamina>();
}

// Reached only on walking frames, so a player who stops keeps the last speeds. The boost outranks
// blood loss.
void AnimTest::setSpeeds(float t) {
    if (!fpc) return;
    float walkSpeed = 3, runSpeed = 7;
    if (stamina && stamina->superman) {
        walkSpeed = 6;
        runSpeed = 14;
    } else if (const float b = health ? health->Bloodloss : 0; b > 0) {
        // The speed swings with the roll: a bleeding player limps.
        const float limp = 1.7f + 150 * sinSpeed(t, amplitude, 2 * frequency, 0);
        // By default limp runs from about 0.23 to 3.17. Below 50 it is blended in: at 25 the walk
        // is 1.5 + limp / 2.
        walkSpeed = b >= 50 ? limp : 3 * (1 - b / 50) + limp * (b / 50);
        runSpeed = 2.3f * walkSpeed;
    }
    fpc->m_WalkSpeed = walkSpeed;
    fpc->m_RunSpeed = runSpeed;
}

void AnimTest::update() {
    engine::World& w = world();
    engine::Transform& node = transform();
    if (death) {
        if (deathAngle < kDeathTilt) deathAngle += kDeathTiltPerSecond * w.time().deltaTime;
        node.setLocalPosition({0, -1, 0});
        node.setLocalEulerAngles({-deathAngle, 0, 0});
        return;
    }
    if (!walk && !fakeWalk) return;
    addAngle = guard_.finite(*this, "addAngle", addAngle, 0);
    addRotAngle = guard_.finite(*this, "addRotAngle", addRotAngle, 0);
    const float t = static_cast<float>(w.time().time);
    const float bob = sinSpeed(t, amplitude, frequency, 0);
    const float sway = sinSpeed(t, amplitude + addAngle / 1000, 2 * frequency, 0);
    setSpeeds(t);
    node.setLocalPosition({0, 5 * bob, 0});
    const float roll = 150 * sway;
    node.setLocalEulerAngles({0, 0, roll + addRotAngle});
    // The default roll peaks at 1.47 degrees, once each way in 1.6 s, so a step falls every 0.8 s.
    // The latch allows one step per peak, and addRotAngle is left out so that a constant tilt
    // triggers none.
    if (roll >= step || roll <= -step) {
        if (stepLatched) return;
        stepLatched = true;
        if (auto* steps = gameObject().getComponent<FootSteps>()) steps->Play();
    } else {
        stepLatched = false;
    }
}

}  // namespace player

namespace player {

void AnimTest::describeFields(engine::FieldTable& f) const {
    // The constant roll goes back through ChangeRotation, which also stands the head up again.
    f.add("addRotAngle", &AnimTest::getAddRotAngle, &AnimTest::ChangeRotation);
    // Written unchecked; update() mends it before use.
    f.add("addAngle", &AnimTest::addAngle);
}

}  // namespace player
