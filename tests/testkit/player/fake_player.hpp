#pragma once
// Stand-ins for the player's components that record what earlier subsystems ask of them.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "player/api/player_services.hpp"

namespace testkit {

struct FakeHealth : engine::Component, player::HealthService {
    float Bloodloss = 0;
    float Injuries = 0;
    bool godmode = false;
    bool noBlurChange = false;
    int pocketTransfers = 0;
    std::vector<std::pair<float, std::string>> hits;
    std::vector<std::pair<float, std::string>> bloodlessHits;
    float getBloodloss() const override { return Bloodloss; }
    void setBloodloss(float value) override { Bloodloss = value; }
    void setInjuries(float value) override { Injuries = value; }
    bool getGodmode() const override { return godmode; }
    void setGodmode(bool value) override { godmode = value; }
    void setNoBlurChange(bool value) override { noBlurChange = value; }
    void ChangeHealth(float amount, const std::string& text) override { hits.emplace_back(amount, text); }
    void ChangeHealthWithoutBlood(float amount, const std::string& text) override { bloodlessHits.emplace_back(amount, text); }
    void TeleportToPD() override { ++pocketTransfers; }
};
struct FakeStamina : engine::Component, player::StaminaService {
    int maxStamina = 19;
    int m = 19;
    bool infinityStamina = false;
    std::vector<int> changes;
    bool getInfinityStamina() const override { return infinityStamina; }
    void setInfinityStamina(bool value) override { infinityStamina = value; }
    int getMaxStamina() const override { return maxStamina; }
    int getStamina() const override { return m; }
    void ChangeMaxStamina(int value) override {
        changes.push_back(value);
        maxStamina = value;
        if (m > value) m = value;
    }
};
struct FakeHeartbeat : engine::Component, player::HeartbeatService {
    float infection = 0;
    void setInfection(float value) override { infection = value; }
};
struct FakeBlink : engine::Component, player::BlinkService {
    float LightBlink = 0;
    bool blscreentime = false;  // the eyes are shut
    bool getBlscreentime() const override { return blscreentime; }
    std::vector<float> blackouts;
    std::vector<float> flashes;
    void setLightBlink(float seconds) override { LightBlink = seconds; }
    void EnableBlackScreenForTime(float seconds) override { blackouts.push_back(seconds); }
    void EnableWhiteScreenForTime(float seconds) override { flashes.push_back(seconds); }
};
struct FakeShake : engine::Component, player::ScreenShakeService {
    struct Shake {
        double at;
        float amount, duration;
    };
    std::vector<Shake> shakes;
    void ShakeCamera(float amount, float duration) override { shakes.push_back({world().time().time, amount, duration}); }
};
struct FakeMotionBlur : engine::Component, player::MotionBlurService {
    int inPD = 0;
    void InPD() override { ++inPD; }
};
struct FakeAnimTest : engine::Component, player::AnimTestService {
    bool death = false;
    std::vector<float> rolls;
    void ChangeRotation(float roll) override { rolls.push_back(roll); }
    bool getDeath() const override { return death; }
};
struct FakeZoom : engine::Component, player::ZoomService {
    creatures::ZEV173AIService* zev173 = nullptr;
    void setZev173(creatures::ZEV173AIService* statue) override { zev173 = statue; }
};
struct FakeDieScreen : engine::Component, player::DieScreenService {
    struct Shown {
        double at;
        std::string text;
    };
    std::vector<Shown> shown;
    void Show(const std::string& text) override { shown.push_back({world().time().time, text}); }
};
struct FakeController : engine::Component, player::FirstPersonControllerService {
    float m_WalkSpeed = 0;
    void setWalkSpeed(float speed) override { m_WalkSpeed = speed; }
};

}  // namespace testkit
