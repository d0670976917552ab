/*
 * Recolours a lens flare every 0.05 to 0.1 s, starting each time from the base colour so that the
 * dimming never builds up.
 */
#include "world/triggers/light_flares.hpp"

#include "engine/core/world.hpp"
#include "engine/render/light.hpp"

namespace world {

void LightFlares::start() {
    baseColor = engine::Color::white();
    flickerTimer = nextFlicker();
}

float LightFlares::nextFlicker() { return world().random().range(0.05f, 0.1f); }

void LightFlares::update() {
    if (flickerTimer > 0) flickerTimer -= world().time().deltaTime;
    if (flickerTimer > 0) return;
    flickerTimer = 0;
    changeColor();
}

void LightFlares::changeColor() {
    // One draw serves red, green and blue, so white stays grey: a dim of 0.2 gives 0.8 in each.
    const float dim = world().random().range(0.0f, 0.3f);
    // The flare takes its alpha on a 0 to 255 scale.
    const engine::Color c{baseColor.r - dim, baseColor.g - dim, baseColor.b - dim, 255.0f};
    if (auto* flare = gameObject().getComponent<engine::LensFlare>()) flare->color = c;
    flickerTimer = nextFlicker();
}

}  // namespace world
