#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "player/api/player_services.hpp"
#include "player/field_guard.hpp"

namespace player {

class FirstPersonController;
class Health;
class Stamina;

// The camera body animation on the node between the player's eyes and the
// camera: while the player walks it bobs and rolls the view, takes the steps
// and sets the walking and running speeds from blood loss and the boost; a
// death tips the view over.
class AnimTest : public engine::Component, public AnimTestService {
public:
    static constexpr float kWalkAmplitude = 0.0025f;
    static constexpr float kWalkFrequency = 0.8f;
    static constexpr float kStep = 1.3f;
    static constexpr float kDeathTiltPerSecond = 250;
    static constexpr float kDeathTilt = 90;

    bool walk = false;
    bool fakeWalk = false;
    bool death = false;
    float deathAngle = 0;
    float addAngle = 0;     // extra roll amplitude, in thousandths
    float addRotAngle = 0;  // constant roll, degrees
    float step = kStep;     // the roll, in degrees, at which a step falls
    bool stepLatched = false;
    float amplitude = kWalkAmplitude;
    float frequency = kWalkFrequency;  // the bob period, seconds
    engine::Handle<Health> health;
    engine::Handle<FirstPersonController> fpc;
    engine::Handle<Stamina> stamina;

    // The rate of change of a wave of that amplitude and period.
    static float sinSpeed(float time, float amplitude, float period, float phase);
    // Starts the death tilt.
    void Death();
    // Ends any death tilt and leaves a constant roll of `angle` degrees.
    void ChangeRotation(float angle) override;
    float getAddRotAngle() const { return addRotAngle; }
    void describeFields(engine::FieldTable& f) const override;
    bool getDeath() const override { return death; }
    void setFakeWalk(bool value) override { fakeWalk = value; }
    // Ends any death tilt and levels the view.
    void Return();

    void start() override;
    void update() override;

private:
    void setSpeeds(float time);
    FieldGuard guard_;
};

}  // namespace player
