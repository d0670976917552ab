#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace world {

// Makes the lens flare on its object flicker between 0.7 and 1 of its brightness.
class LightFlares : public engine::Component {
public:
    float flickerTimer = 0;  // seconds to the next colour change
    engine::Color baseColor = engine::Color::white();

    void start() override;
    void update() override;

private:
    void changeColor();
    float nextFlicker();
};

}  // namespace world
