#pragma once
// Stand-ins for the player's components that record what earlier subsystems ask of them.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/world.hpp"
#include "engine/render/image_effects.hpp"
#include "player/api/player_services.hpp"

namespace testkit {

struct FakeHealth : engine::Component, player::HealthService {
    float Bloodloss = 0;
    float Injuries = 0;
    // Holds the last value set and does not count down; with no getter here, tests read the field.
    float HealTimer = 0;
    bool godmode = false;
    bool noBlurChange = false;
    int pocketTransfers = 0;
    std::vector<std::pair<float, std::string>> hits;
    std::vector<std::pair<float, std::string>> bloodlessHits;
    std::vector<engine::SpritePtr> drops;
    float getBloodloss() const override { return Bloodloss; }
    void setBloodloss(float value) override { Bloodloss = value; }
    float getInjuries() const override { return Injuries; }
    void setInjuries(float value) override { Injuries = value; }
    std::string deathMSG;
    void setDeathMSG(const std::string& text) override { deathMSG = text; }
    void setHealTimer(float seconds) override { HealTimer = seconds; }
    void dropDecal(const engine::SpritePtr& sprite) override { drops.push_back(sprite); }
    bool getGodmode() const override { return godmode; }
    void setGodmode(bool value) override { godmode = value; }
    void setNoBlurChange(bool value) override { noBlurChange = value; }
    // Only logs the hit: Injuries and Bloodloss stay as they were, and the entry is added even
    // while godmode is true. A test that needs the damage to show must set those fields itself.
    void ChangeHealth(float amount, const std::string& text) override { hits.emplace_back(amount, text); }
    // Kept in a separate list from hits, so a test can tell which of the two calls was made.
    void ChangeHealthWithoutBlood(float amount, const std::string& text) override { bloodlessHits.emplace_back(amount, text); }
    void TeleportToPD() override { ++pocketTransfers; }
};
struct FakeStamina : engine::Component, player::StaminaService {
    int maxStamina = 19;
    int m = 19;
    bool infinityStamina = false;
    float StaminaEffect = 1;
    float StaminaEffectTimer = 0;
    std::vector<bool> supermen;
    std::vector<int> changes;
    float getStaminaEffect() const override { return StaminaEffect; }
    void setStaminaEffect(float value) override { StaminaEffect = value; }
    void setStaminaEffectTimer(float seconds) override { StaminaEffectTimer = seconds; }
    // Logs each switch in order without touching StaminaEffect or infinityStamina.
    void SuperMan(bool on) override { supermen.push_back(on); }
    bool getInfinityStamina() const override { return infinityStamina; }
    void setInfinityStamina(bool value) override { infinityStamina = value; }
    int getMaxStamina() const override { return maxStamina; }
    int getStamina() const override { return m; }
    // Lowering the maximum pulls the current stamina down with it, but raising it does not refill.
    // From 19 of 19, a call with 10 gives 10 of 10, and a following call with 15 gives 10 of 15.
    // The value is not checked, so a negative one would carry m below zero as well.
    void ChangeMaxStamina(int value) override {
        changes.push_back(value);
        maxStamina = value;
        if (m > value) m = value;
    }
};
struct FakeHeartbeat : engine::Component, player::HeartbeatService {
    float infection = 0;
    bool noChange = false;
    // Separate from the Bloodloss in FakeHealth: setting one does not change the other.
    float bloodloss = 0;
    void setInfection(float value) override { infection = value; }
    void setNoChange(bool value) override { noChange = value; }
    float getBloodloss() const override { return bloodloss; }
    void setBloodloss(float value) override { bloodloss = value; }
};
struct FakeBlink : engine::Component, player::BlinkService {
    float LightBlink = 0;
    bool blscreentime = false;  // the eyes are shut
    bool getBlscreentime() const override { return blscreentime; }
    std::vector<float> blackouts;
    std::vector<float> flashes;
    void setLightBlink(float seconds) override { LightBlink = seconds; }
    // Logs the duration only; blscreentime does not follow, so a test that wants the eyes shut
    // sets it directly.
    void EnableBlackScreenForTime(float seconds) override { blackouts.push_back(seconds); }
    void EnableWhiteScreenForTime(float seconds) override { flashes.push_back(seconds); }
    float BlinkEffect = 1;
    float BlinkEffectTimer = 0;
    void setBlinkEffect(float value) override { BlinkEffect = value; }
    void setBlinkEffectTimer(float steps) override { BlinkEffectTimer = steps; }
};
struct FakeShake : engine::Component, player::ScreenShakeService {
    struct Shake {
        double at;
        float amount, duration;
    };
    std::vector<Shake> shakes;
    // Stamped with the world's time at the call, so a test can check when a shake came as well as
    // how strong it was.
    void ShakeCamera(float amount, float duration) override { shakes.push_back({world().time().time, amount, duration}); }
};
struct FakeMotionBlur : engine::Component, player::MotionBlurService {
    int inPD = 0;  // calls of InPD
    float blurAmount = 0;
    bool inPDFlag = false;
    // Counts calls and leaves inPDFlag alone; setInPD in turn does not change the count.
    void InPD() override { ++inPD; }
    void setBlurAmount(float value) override { blurAmount = value; }
    void setInPD(bool value) override { inPDFlag = value; }
};
struct FakeLookAt : engine::Component, player::LookAtSomePointService {
    engine::Handle<engine::GameObject> toLook;
    void setToLook(engine::GameObject* target) override { toLook = target; }
};
// Has no fields to inspect; it serves only by being present on an object as this service.
struct FakeWakeUp : engine::Component, player::WakeUpService {};
struct FakePlayerFog : engine::Component, player::PlayerFogService {
    engine::Handle<engine::GlobalFogEffect> globalFog;
    engine::GlobalFogEffect* getGlobalFog() const override { return globalFog.get(); }
};
struct FakeAnimTest : engine::Component, player::AnimTestService {
    bool death = false;
    std::vector<float> rolls;
    void ChangeRotation(float roll) override { rolls.push_back(roll); }
    bool getDeath() const override { return death; }
    bool fakeWalk = false;
    void setFakeWalk(bool value) override { fakeWalk = value; }
};
// The zoom's calls, apart from the fake itself, which cannot bear the call's name.
struct ZoomCalls : player::ZoomService {
    std::vector<float> fakeZooms;
    void FakeZoom(float distance) override { fakeZooms.push_back(distance); }
};
struct FakeZoom : engine::Component, ZoomCalls {
    // A plain pointer, unlike the handle in FakeLookAt: it is not owned, and must not be followed
    // once the statue is gone.
    creatures::ZEV173AIService* zev173 = nullptr;
    void setZev173(creatures::ZEV173AIService* statue) override { zev173 = statue; }
};
struct FakeDieScreen : engine::Component, player::DieScreenService {
    struct Shown {
        double at;
        std::string text;
    };
    std::vector<Shown> shown;
    // Appends instead of replacing, so a second death message shows up as a second entry with its
    // own time.
    void Show(const std::string& text) override { shown.push_back({world().time().time, text}); }
};
// Both speeds start at 0, so code that scales the current speed still gets 0 unless the test sets
// one first.
struct FakeController : engine::Component, player::FirstPersonControllerService {
    float m_WalkSpeed = 0;
    float getWalkSpeed() const override { return m_WalkSpeed; }
    void setWalkSpeed(float speed) override { m_WalkSpeed = speed; }
    float m_RunSpeed = 0;
    float getRunSpeed() const override { return m_RunSpeed; }
    void setRunSpeed(float speed) override { m_RunSpeed = speed; }
};

}  // namespace testkit
