#pragma once
// What earlier subsystems use of the player's components. Each is implemented
// by one player component and found on the scene by cross-cast
// (engine::findProvider); none of them holds state.
#include <string>

#include "engine/core/assets.hpp"

namespace engine {
class GameObject;
class GlobalFogEffect;
}  // namespace engine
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
    // Wounds; from 1 upward the health tick turns them into blood loss.
    virtual float getInjuries() const = 0;
    virtual void setInjuries(float value) = 0;
    // The death screen's text should the wounds kill ("deathMSG").
    virtual void setDeathMSG(const std::string& text) = 0;
    // Seconds of healing still to come ("HealTimer").
    virtual void setHealTimer(float seconds) = 0;
    // Leaves a drop showing the picture at the player's feet, with one of the drop sounds.
    virtual void dropDecal(const engine::SpritePtr& sprite) = 0;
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
    // The drain rate while running ("StaminaEffect", 1 normal) and the seconds it lasts.
    virtual float getStaminaEffect() const = 0;
    virtual void setStaminaEffect(float value) = 0;
    virtual void setStaminaEffectTimer(float seconds) = 0;
    // With true: the adrenaline state, fatal a minute later.
    virtual void SuperMan(bool on) = 0;
};

class HeartbeatService {
public:
    virtual ~HeartbeatService() = default;
    // Above the blood-loss rate it sets the heartbeat's volume and pitch; 0 hands the beat back.
    virtual void setInfection(float value) = 0;
    // While set, the beat keeps the level it is given instead of following the blood loss ("noChange").
    virtual void setNoChange(bool value) = 0;
    // The level the beat's tick plays at ("bloodloss").
    virtual float getBloodloss() const = 0;
    virtual void setBloodloss(float value) = 0;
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
    // The meter's pace: 1 normal, 0 the fastest ("BlinkEffect").
    virtual void setBlinkEffect(float value) = 0;
    // How many meter steps the pace holds before it returns to 1 ("BlinkEffectTimer").
    virtual void setBlinkEffectTimer(float value) = 0;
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
    virtual void setBlurAmount(float value) = 0;
    // While set, the health and the zoom leave the blur alone ("inPD").
    virtual void setInPD(bool value) = 0;
};

// The view target on the player's camera.
class LookAtSomePointService {
public:
    virtual ~LookAtSomePointService() = default;
    // While set the view turns to the target and follows it; none releases it ("toLook").
    virtual void setToLook(engine::GameObject* target) = 0;
};

// The opening's wake-up sequence; the audio source on its object plays the statue-chamber clip.
class WakeUpService {
public:
    virtual ~WakeUpService() = default;
};

// The camera-bob component below the player object.
class AnimTestService {
public:
    virtual ~AnimTestService() = default;
    virtual void ChangeRotation(float rollDegrees) = 0;
    // The player is downed or dead ("death").
    virtual bool getDeath() const = 0;
    // While set the view bobs as in walking, with no input ("fakeWalk").
    virtual void setFakeWalk(bool value) = 0;
};

// The view zoom on the player object, which sways the view near the statue.
class ZoomService {
public:
    virtual ~ZoomService() = default;
    // Each statue registers itself when it starts ("zev173").
    virtual void setZev173(creatures::ZEV173AIService* statue) = 0;
    // Zooms and blurs as if staring at something that far away.
    virtual void FakeZoom(float distance) = 0;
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
    virtual float getWalkSpeed() const = 0;
    virtual void setWalkSpeed(float speed) = 0;
    // "m_RunSpeed"
    virtual float getRunSpeed() const = 0;
    virtual void setRunSpeed(float speed) = 0;
};

}  // namespace player
