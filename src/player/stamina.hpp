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

class FirstPersonController;

// The sprint meter on the screen overlay: 20 segments that empty one at a time
// while the player runs and moves and refill while the player does not run; an
// empty meter sends the player back to walking. It owns the sprint toggle the
// controller reads, the drain rate that drugs change, the ceiling that worn
// items, the pocket dimension and diseases impose, and the boost that kills.
class Stamina : public engine::Component, public StaminaService {
public:
    static constexpr int kSegments = 20;
    static constexpr int kFull = kSegments - 1;
    static constexpr int kExhausted = -5;
    static constexpr float kDrainSeconds = 0.25f;
    static constexpr float kRegenSeconds = 0.5f;
    static constexpr float kFindPlayerSeconds = 3;
    static constexpr float kBoostSeconds = 60;
    static constexpr float kBoostBlur = 0.5f;
    // Drain rates outside this are taken as its ends: a rate of 0 would never
    // drain and a negative one would wait backwards.
    static constexpr float kSlowestEffect = 0.01f, kFastestEffect = 100;
    static constexpr const char* kBoostDeathText =
        "A Class D jumpsuit found in [DATA REDACTED]. Upon further examination, the jumpsuit was found to be filled "
        "with 12.5 kilograms of blue ash-like substance. Chemical analysis of the substance remains non-conclusive. "
        "Most likely related to ZEV-914.";

    std::vector<engine::Handle<engine::ui::Image>> meters;  // the segments, index 0 empties last
    engine::Handle<engine::ui::Image> icon;
    int m = kFull;  // the highest lit segment: -1 empty, -5 just exhausted
    engine::Handle<FirstPersonController> Player;
    bool run = false;
    int maxStamina = kFull;
    bool infinityStamina = false;
    bool superman = false;
    bool canRun = true;
    float StaminaEffect = 1.0f;
    float StaminaEffectTimer = 0;

    int getMaxStamina() const override { return maxStamina; }
    int getStamina() const override { return m; }
    void ChangeMaxStamina(int max) override;
    bool getInfinityStamina() const override { return infinityStamina; }
    void setInfinityStamina(bool value) override { infinityStamina = value; }
    float getStaminaEffect() const override { return StaminaEffect; }
    void setStaminaEffect(float value) override { StaminaEffect = value; }
    void setStaminaEffectTimer(float seconds) override { StaminaEffectTimer = seconds; }
    // The boost: sprinting at will for a minute, then death.
    void SuperMan(bool on) override;
    void StaminaEffectTick();

    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;
    bool getSuperman() const { return superman; }
    void describeFields(engine::FieldTable& f) const override;

private:
    engine::Routine FindPlayerRoutine();
    engine::Routine StaminaDrainTick();
    engine::Routine StaminaRegenTick();
    engine::Routine BoostDeathRoutine();
    void light(int segment, bool on);
    bool moving() const;

    FieldGuard guard_;
};

}  // namespace player
