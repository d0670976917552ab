#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "player/api/player_services.hpp"
#include "player/field_guard.hpp"

namespace engine::ui {
class Image;
}

namespace player {

// The blink meter on the screen overlay and its two full-screen images. The
// meter loses a segment a tick; empty, the player blinks, as with the blink
// key: the screen goes black for a moment and every statue may move. Anyone
// may cover the screen in black or white for a time.
class Blink : public engine::Component, public BlinkService {
public:
    static constexpr int kSegments = 20;
    static constexpr int kFull = kSegments - 1;
    static constexpr float kBlinkSeconds = 0.2f;
    static constexpr float kBlackFade = 0.1f;
    static constexpr float kWhiteFade = 0.2f;
    static constexpr float kStartBlackout = 3;
    static constexpr float kFlickerLow = 0.3f, kFlickerHigh = 0.8f;
    // Screen periods longer than this are cut to it: a covered screen holds the meter still.
    static constexpr float kLongestScreen = 30;
    static constexpr const char* kInfectionRoom = "room008";

    std::vector<engine::Handle<engine::ui::Image>> meters;  // segment 19 empties first
    engine::Handle<engine::ui::Image> icon;
    bool blscreentime = false;
    engine::Handle<engine::ui::Image> blackScreen;
    engine::Handle<engine::ui::Image> whiteScreen;
    int m = kFull;
    float BlinkEffect = 1;
    float BlinkEffectTimer = 0;
    float blackFadeTime = 0;
    float whiteFadeTime = 0;
    float LightBlink = 0;

    void setLightBlink(float seconds) override { LightBlink = seconds; }
    void EnableBlackScreenForTime(float seconds) override;
    void EnableWhiteScreenForTime(float seconds) override;
    void setBlinkEffect(float value) override { BlinkEffect = value; }
    void setBlinkEffectTimer(float steps) override { BlinkEffectTimer = steps; }
    bool getBlscreentime() const override { return blscreentime; }
    // A blink: the meter refills, the statues may move, the screen goes black for a moment.
    void BlinkNow();

    // Seconds between two ticks of the meter at the present rate.
    float tickSeconds() const { return 0.05f + 0.9f * BlinkEffect; }

    void start() override;
    void update() override;

private:
    engine::Routine StartBlackout();
    engine::Routine BlinkTick();
    engine::Routine BlackScreenRoutine(float seconds);
    engine::Routine WhiteScreenRoutine(float seconds);
    void fillMeter();
    float screenSeconds(float seconds);

    FieldGuard guard_;
};

}  // namespace player
