#pragma once
// What the world layer uses of the player's components. The player subsystem
// derives its components from these and fills in the behaviour; the world layer
// finds them by type and touches only what is declared here.
#include <string>

#include "engine/core/component.hpp"

namespace world {

// The player's condition. Its object also carries the player's audio source,
// on which the player's one-shot sounds play.
class HealthService : public engine::Component {
public:
    float Bloodloss = 0;
    // While set, the health tick leaves the camera blur alone.
    bool noBlurChange = false;
    // 999999 is lethal outside god mode; the death screen shows the text.
    virtual void ChangeHealth(float amount, const std::string& deathText) = 0;
};

class StaminaService : public engine::Component {
public:
    int maxStamina = 19;
    int m = 19;
    // Makes `value` the maximum, lowers the current stamina to it and hides the meter above it.
    virtual void ChangeMaxStamina(int value) = 0;
};

class HeartbeatService : public engine::Component {
public:
    // Above the blood-loss rate it sets the heartbeat's volume and pitch; 0 hands the beat back.
    float infection = 0;
};

class BlinkService : public engine::Component {
public:
    // Seconds of light flicker still to show; 0 when idle.
    float LightBlink = 0;
    // A forced blink: the screen stays black for that long, then the blink meter is full.
    virtual void EnableBlackScreenForTime(float seconds) = 0;
};

class ScreenShakeService : public engine::Component {
public:
    virtual void ShakeCamera(float amount, float duration) = 0;
};

// The game's pocket-dimension fade on the player camera's motion blur.
class MotionBlurService : public engine::Component {
public:
    // A strong blur that fades out; clears the health's noBlurChange when it is gone.
    virtual void InPD() = 0;
};

// The camera-bob component below the player object.
class AnimTestService : public engine::Component {
public:
    virtual void ChangeRotation(float rollDegrees) = 0;
};

// The player object's first-person controller.
class FirstPersonControllerService : public engine::Component {
public:
    float m_WalkSpeed = 0;
};

}  // namespace world
