#pragma once
#include "engine/core/component.hpp"
#include "player/api/player_services.hpp"

namespace player {

// The stamina meter on the screen overlay: the current and highest stamina,
// and whether the meter's sprint toggle asks to run.
class Stamina : public engine::Component, public StaminaService {
public:
    bool run = false;
    int maxStamina = 19;
    int m = 19;

    int getMaxStamina() const override { return maxStamina; }
    int getStamina() const override { return m; }
    void ChangeMaxStamina(int value) override {
        maxStamina = value;
        if (m > value) m = value;
    }
};

}  // namespace player
