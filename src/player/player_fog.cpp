/*
 * Carries the display settings into the scene at start: the lamps' flares, the player's fog and
 * three camera effects. start looks the settings up itself, while ChangeFog takes them from its
 * caller and repeats just the fog step. The high fps setting works in reverse, switching the
 * effects off.
 */
#include "player/player_fog.hpp"

#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/light.hpp"
#include "frontend/api/frontend_services.hpp"
#include "player/motion_blur.hpp"
#include "world/triggers/light_flares.hpp"

namespace player {

namespace {

template <class Effect>
void switchEffect(engine::GameObject& player, bool on) {
    // A player without this effect is left as it is.
    if (auto* effect = player.getComponentInChildren<Effect>(true)) effect->setEnabled(on);
}

}  // namespace

void PlayerFog::ChangeFog(const frontend::SettingsService& settings) {
    if (globalFog) globalFog->setEnabled(settings.getFog());
}

void PlayerFog::start() {
    engine::World& w = world();
    const auto* settings = engine::findProvider<frontend::SettingsService>(w);
    const bool flares = !settings || settings->getEnableLightFlares();
    // A lamp's flicker and the lens flare on the same object are switched together; the flare is
    // optional.
    for (auto* flicker : w.findObjectsOfType<world::LightFlares>(true)) {
        flicker->setEnabled(flares);
        if (auto* flare = flicker->gameObject().getComponent<engine::LensFlare>()) flare->setEnabled(flares);
    }
    if (globalFog) globalFog->setEnabled(!settings || settings->getFog());
    // The effects sit on the player's camera, below this object.
    const bool effects = !settings || !settings->getHigh_fps();
    switchEffect<MotionBlur>(gameObject(), effects);
    switchEffect<engine::VignetteEffect>(gameObject(), effects);
    switchEffect<engine::ColorCurvesEffect>(gameObject(), effects);
}

}  // namespace player
