// The display settings the player's fog applies when play starts.
#include <gtest/gtest.h>

#include "engine/render/image_effects.hpp"
#include "engine/render/light.hpp"
#include "player/motion_blur.hpp"
#include "player/player_fog.hpp"
#include "player_scene.hpp"
#include "testkit/frontend/fake_frontend.hpp"
#include "world/triggers/light_flares.hpp"

using playertest::PlayerScene;

// Each row gets its own PlayerScene, because the settings are applied while the player starts up.
// With no settings object in the world everything stays on, as the first row shows. In the third
// row fog and flares are off and high_fps is on, and it is high_fps that switches the motion blur
// off: the effect runs opposite to its flag.
TEST(PlayerFog, AppliesTheFogTheFlaresAndTheCameraEffectsOfTheSettings) {
    struct Case {
        bool settings, fog, flares, highFps;
        bool fogOn, flaresOn, effectsOn;
    };
    for (Case c : {Case{false, false, false, false, true, true, true}, Case{true, true, true, false, true, true, true},
                   Case{true, false, false, true, false, false, false}}) {
        engine::LensFlare* flare = nullptr;
        world::LightFlares* dark = nullptr;
        // The callback runs before the player is instantiated, so the settings and both lamps are
        // already there when the player's fog starts.
        PlayerScene s({0, 1, 0}, 0, [&](engine::World& w) {
            if (c.settings) {
                auto& settings = w.createObject("Settings").addComponent<testkit::FakeSettings>();
                settings.fog = c.fog;
                settings.enableLightFlares = c.flares;
                settings.high_fps = c.highFps;
            }
            auto& lamp = w.createObject("Lamp");
            flare = &lamp.addComponent<engine::LensFlare>();
            lamp.addComponent<world::LightFlares>();
            auto& stored = w.createObject("StoredLamp");
            dark = &stored.addComponent<world::LightFlares>();
            stored.setActive(false);  // lamps not yet switched on are set too
        });
        auto& fog = s.part<engine::GlobalFogEffect>();
        // Compared by address: the fog component has to hold the very effect found on the player,
        // not another of the same type.
        EXPECT_EQ(s.part<player::PlayerFog>().globalFog.get(), &fog);
        EXPECT_EQ(fog.enabled(), c.fogOn);
        EXPECT_EQ(flare->enabled(), c.flaresOn);
        EXPECT_EQ(dark->enabled(), c.flaresOn);
        EXPECT_EQ(s.part<player::MotionBlur>().enabled(), c.effectsOn);
    }
}

TEST(PlayerFog, ChangingTheFogFollowsTheSettingWhateverOthersDid) {
    PlayerScene s;
    auto& fog = s.part<engine::GlobalFogEffect>();
    auto& playerFog = s.part<player::PlayerFog>();
    testkit::FakeSettings settings;
    for (bool on : {true, false, true}) {
        // The effect is first put in the opposite state, so each ChangeFog call has to write the
        // value even when the setting equals what it wrote before.
        fog.setEnabled(!on);
        settings.fog = on;
        playerFog.ChangeFog(settings);
        EXPECT_EQ(fog.enabled(), on);
    }
}
