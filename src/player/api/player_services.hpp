#pragma once
// What earlier subsystems use of the player's components. Each is implemented
// by one player component and found on the scene by cross-cast
// (engine::findProvider); none of them holds state.
#include <string>

namespace engine {
class GlobalFogEffect;
}
namespace creatures {
class ZEV173AIService;
}

namespace player {

// The player's condition. Its object also carries the player's audio source,
// on which the player's one-shot sounds play.
class HealthService {
public:
    virtual ~HealthService() = default;
    virtual float getBloodloss() const = 0;
    // While set, the health tick leaves the camera blur alone.
    virtual void setNoBlurChange(bool value) = 0;
    // 999999 is lethal outside god mode; the death screen shows the text.
    virtual void ChangeHealth(float amount, const std::string& deathText) = 0;
    virtual void setBloodloss(float value) = 0;
    virtual void setInjuries(float value) = 0;
    // While set, damage is ignored ("godmode").
    virtual bool getGodmode() const = 0;
    virtual void setGodmode(bool value) = 0;
    // The same damage and death, leaving no blood drops behind.
    virtual void ChangeHealthWithoutBlood(float amount, const std::string& deathText) = 0;
    // The old creature's catch: the player falls, the screen goes black and the
    // player wakes in the pocket dimension.
    virtual void TeleportToPD() = 0;
};

class StaminaService {
public:
    virtual ~StaminaService() = default;
    virtual int getMaxStamina() const = 0;
    // The current stamina ("m").
    virtual int getStamina() const = 0;
    // Makes `value` the maximum, lowers the current stamina to it and hides the meter above it.
    virtual void ChangeMaxStamina(int value) = 0;
    // While set, running never tires ("infinityStamina").
    virtual bool getInfinityStamina() const = 0;
    virtual void setInfinityStamina(bool value) = 0;
};

class HeartbeatService {
public:
    virtual ~HeartbeatService() = default;
    // Above the blood-loss rate it sets the heartbeat's volume and pitch; 0 hands the beat back.
    virtual void setInfection(float value) = 0;
};

class BlinkService {
public:
    virtual ~BlinkService() = default;
    // Seconds of light flicker still to show; 0 when idle.
    virtual void setLightBlink(float seconds) = 0;
    // A forced blink: the screen stays black for that long, then the blink meter is full.
    virtual void EnableBlackScreenForTime(float seconds) = 0;
    // A flash: the screen is white for that long, then fades out.
    virtual void EnableWhiteScreenForTime(float seconds) = 0;
    // A black or white screen is up: the player's eyes are shut ("blscreentime").
    virtual bool getBlscreentime() const = 0;
};

class ScreenShakeService {
public:
    virtual ~ScreenShakeService() = default;
    virtual void ShakeCamera(float amount, float duration) = 0;
};

// The game's pocket-dimension fade on the player camera's motion blur.
class MotionBlurService {
public:
    virtual ~MotionBlurService() = default;
    // A strong blur that fades out; clears the health's noBlurChange when it is gone.
    virtual void InPD() = 0;
};

// The camera-bob component below the player object.
class AnimTestService {
public:
    virtual ~AnimTestService() = default;
    virtual void ChangeRotation(float rollDegrees) = 0;
    // The player is downed or dead ("death").
    virtual bool getDeath() const = 0;
};

// The view zoom on the player object, which sways the view near the statue.
class ZoomService {
public:
    virtual ~ZoomService() = default;
    // Each statue registers itself when it starts ("zev173").
    virtual void setZev173(creatures::ZEV173AIService* statue) = 0;
};

// The death screen on the screen overlay, which the health shows a while after a death.
class DieScreenService {
public:
    virtual ~DieScreenService() = default;
    virtual void Show(const std::string& deathText) = 0;
};

// The player's fog: it applies the fog setting to the player camera's fog effect.
class PlayerFogService {
public:
    virtual ~PlayerFogService() = default;
    // The camera's fog effect ("globalFog"), or none.
    virtual engine::GlobalFogEffect* getGlobalFog() const = 0;
};

// The player object's first-person controller.
class FirstPersonControllerService {
public:
    virtual ~FirstPersonControllerService() = default;
    // "m_WalkSpeed"
    virtual void setWalkSpeed(float speed) = 0;
};

}  // namespace player
