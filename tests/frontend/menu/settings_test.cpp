/*
 * Checks the settings panel in both directions: what stored values do to the controls and the
 * engine at start, and what moving a control does to the engine and the store. Panel fills the
 * store, adds the systems that receive the values and only then starts the menu. The tests then
 * look at the control, its label, the engine system and the stored number, since a choice has to
 * agree in all of them. Values out of range or not a number are covered by tables of cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_listener.hpp"
#include "engine/input/screen.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "frontend/settings/settings.hpp"
#include "menu_run.hpp"

using menutest::MenuRun;

namespace {

// The menu's settings panel over a store that holds `stored` before the menu starts.
struct Panel {
    // Declared before the game, so it is set up first and torn down last, and the game's whole
    // life falls inside it.
    modtest::GameSandbox sandbox;
    frontendtest::FacilityRun game;
    frontend::Settings* s = nullptr;

    // Quality comes as text and by pointer, so null can mean that nothing is stored, which differs
    // from a stored 0. Text that isn't a number would be stored as 0.
    explicit Panel(const std::vector<std::pair<std::string, float>>& stored = {}, const char* quality = nullptr) {
        auto& store = engine::Settings::global();
        store.setString("modRepository", "http://127.0.0.1:9/");
        // Values stored after startUp() would come too late for the start that these tests look
        // at, so the store is filled first.
        for (const auto& [key, value] : stored) store.setFloat(key, value);
        if (quality) store.setInt("qualitySet", engine::text::parseInt(quality).value_or(0));
        // Both systems have to exist before the start too, as the tests read from them what the
        // panel applied.
        game.world.addSystem<engine::Screen>();
        game.world.addSystem<engine::RenderSettings>();
        game.startUp();
        s = game.world.findObjectOfType<frontend::Settings>(true);
    }
    engine::Settings& store() { return engine::Settings::global(); }
    int frameRate() { return game.world.system<engine::Screen>()->targetFrameRate; }
};

}  // namespace

TEST(SettingsPanel, AFirstStartStoresOnlyTheQualityAndKeepsEveryOtherChoice) {
    Panel p;
    ASSERT_NE(p.s, nullptr);
    // The fallback -1 is no level, so a 2 here proves that the value was really stored.
    EXPECT_EQ(p.store().getInt("qualitySet", -1), 2);
    EXPECT_EQ(p.s->QualityText->text, "Quality: Normal");
    // The five levels lie a quarter apart on the slider: level 2 stands at 2 * 0.25 = 0.5.
    EXPECT_EQ(p.s->quialitySettings->value(), 0.5f);
    EXPECT_EQ(p.game.world.system<engine::RenderSettings>()->qualityLevel, 2);
    EXPECT_EQ(p.frameRate(), 60);
    // The label says what the rate is.
    EXPECT_EQ(p.s->fps->text, "Max FPS: 60");
    // Starting must not turn defaults into stored choices, so for these keys it is the absence
    // that is checked, not a value.
    for (const char* key : {"quickload", "volume", "fps", "brightness", "fps_counter", "fog", "hfps", "version"})
        EXPECT_FALSE(p.store().has(key)) << key;
    EXPECT_TRUE(p.s->fog);
    EXPECT_FALSE(p.s->high_fps);
}

TEST(SettingsPanel, StoredChoicesAreAppliedWithTheirFallbacks) {
    struct Case {
        const char* key;
        float value;
        // Puts all that a choice affects into one string, so cases for quite different controls
        // can share the loop below.
        std::function<std::string(Panel&)> seen;
        std::string expected;
    };
    // Gives the listener's volume and then the slider's. A stored 0.25 is taken by both; 1.5, -0.1
    // and NaN are not clamped to the nearest end but replaced by 1.
    auto volume = [](Panel& p) {
        return engine::text::formatFloat(engine::AudioListener::volume(p.game.world)) + " " +
               engine::text::formatFloat(p.s->audiovolume->value());
    };
    // The stored number is a choice, not a rate: 1 gives a target of 60, 2 gives a target of 0
    // under the label "Max FPS: 30", and 7 is treated like 1.
    auto rate = [](Panel& p) { return std::to_string(p.frameRate()) + " " + (p.s->fps_60 ? "on " : "off ") + p.s->fps->text; };
    // The slider stands 0.5 below the brightness. A stored 3 is still taken and shows as 2.5; 0.49
    // and 3.01 lie just outside the range 0.5 to 3 and fall back to 1, shown as 0.5.
    auto bright = [](Panel& p) {
        return engine::text::formatFloat(p.s->brightnessValue) + " " + engine::text::formatFloat(p.s->brightness->value());
    };
    // Only a stored 1 shows the counter here; 5 hides it just as 0 does.
    auto counter = [](Panel& p) {
        return std::string(p.s->FPSCounter->activeSelf() ? "shown " : "hidden ") + (p.s->counter->isOn() ? "on" : "off");
    };
    // For the fog it is the other way round: 0 turns it off, and an unknown 3 leaves it on.
    auto fog = [](Panel& p) { return std::string(p.s->fog ? "on " : "off ") + p.s->fogText->text; };
    auto quick = [](Panel& p) { return std::string(p.s->QuickLoad->isOn() ? "on" : "off"); };
    // NaN fails every ordered comparison, so a check that only asks "too small?" or "too large?"
    // would let it through.
    const float nan = std::nanf("");
    for (const Case& c : {
             Case{"volume", 0.25f, volume, "0.25 0.25"},     Case{"volume", 1.5f, volume, "1 1"},
             Case{"volume", -0.1f, volume, "1 1"},           Case{"volume", nan, volume, "1 1"},
             Case{"fps", 1, rate, "60 on Max FPS: 60"},      Case{"fps", 2, rate, "0 off Max FPS: 30"},
             Case{"fps", 7, rate, "60 on Max FPS: 60"},      Case{"brightness", 0.5f, bright, "0.5 0"},
             Case{"brightness", 3, bright, "3 2.5"},         Case{"brightness", 0.49f, bright, "1 0.5"},
             Case{"brightness", 3.01f, bright, "1 0.5"},     Case{"brightness", nan, bright, "1 0.5"},
             Case{"fps_counter", 1, counter, "shown on"},    Case{"fps_counter", 0, counter, "hidden off"},
             Case{"fps_counter", 5, counter, "hidden off"},  Case{"fog", 0, fog, "off Fog: Disabled"},
             Case{"fog", 1, fog, "on Fog: Enabled"},         Case{"fog", 3, fog, "on Fog: Enabled"},
             Case{"quickload", 2, quick, "on"},              Case{"quickload", 1, quick, "off"},
         }) {
        Panel p({{c.key, c.value}});
        EXPECT_EQ(c.seen(p), c.expected) << c.key << " " << c.value;
    }
}

TEST(SettingsPanel, StoredQualityLevelsOutsideTheFiveLeaveTheControlAsItWas) {
    for (const char* stored : {"0", "4", "9", "-1"}) {
        Panel p({}, stored);
        const int level = engine::text::parseInt(stored).value_or(0);
        const bool known = level >= 0 && level <= 4;
        // Level 4 stands at 4 * 0.25 = 1. For 9 and -1 the slider stays at 0, and the stored
        // number is not corrected either, as the next check shows.
        EXPECT_EQ(p.s->quialitySettings->value(), known ? 0.25f * static_cast<float>(level) : 0.0f) << stored;
        EXPECT_EQ(p.store().getInt("qualitySet"), level) << stored;
    }
}

TEST(SettingsPanel, StoredCameraEffectsOffWinOverAStoredFog) {
    Panel p({{"hfps", 1}, {"fog", 1}});
    EXPECT_TRUE(p.s->high_fps);
    EXPECT_FALSE(p.s->fog);
    EXPECT_EQ(p.s->HFPSText->text, "Camera Effects: Disabled");
    // The stored fog is overwritten as well, so the 1 from before is lost and won't return when
    // the effects are switched on again.
    EXPECT_EQ(p.store().getFloat("fog", -1), 0.0f);
    EXPECT_FALSE(p.game.world.system<engine::RenderSettings>()->cameraEffects);
}

TEST(SettingsPanel, EachControlAppliesAndStoresItsChoice) {
    Panel p;
    // The quality snaps to quarter steps, the boundaries going down.
    struct Snap {
        float moved;
        float snapped;
        int level;
        const char* label;
    };
    // 0.125 lies exactly between 0 and 0.25 and goes down to 0, while 0.126 goes up to 0.25. In
    // the same way 0.875 goes down to 0.75 and 0.9 goes up to 1.
    for (const Snap& c : {Snap{0.125f, 0, 0, "Quality: Very Low"}, Snap{0.126f, 0.25f, 1, "Quality: Low"},
                          Snap{0.6f, 0.5f, 2, "Quality: Normal"}, Snap{0.875f, 0.75f, 3, "Quality: High"},
                          Snap{0.9f, 1, 4, "Quality: Very High"}}) {
        p.s->quialitySettings->setValue(c.moved);
        // Read straight after setValue with no step between, so the snapping has to happen within
        // the slider's change handler.
        EXPECT_EQ(p.s->quialitySettings->value(), c.snapped) << c.moved;
        EXPECT_EQ(p.s->QualityText->text, c.label);
        EXPECT_EQ(p.store().getInt("qualitySet"), c.level);
        EXPECT_EQ(p.game.world.system<engine::RenderSettings>()->qualityLevel, c.level);
    }
    p.s->audiovolume->setValue(0.3f);
    EXPECT_EQ(engine::AudioListener::volume(p.game.world), 0.3f);
    EXPECT_EQ(p.store().getFloat("volume"), 0.3f);
    // The same offset as at the start, the other way: slider 1.5 gives brightness 1.5 + 0.5 = 2,
    // and it is the 2 that gets stored.
    p.s->brightness->setValue(1.5f);
    EXPECT_EQ(p.s->brightnessValue, 2.0f);
    EXPECT_EQ(p.store().getFloat("brightness"), 2.0f);

    p.s->FPS_option();
    EXPECT_EQ(p.s->fps->text, "Max FPS: 30");
    EXPECT_EQ(p.frameRate(), 0);
    EXPECT_EQ(p.store().getFloat("fps"), 2.0f);
    p.s->FPS_option();
    EXPECT_EQ(p.frameRate(), 60);
    EXPECT_EQ(p.store().getFloat("fps"), 1.0f);

    p.s->HFPS();  // camera effects off turn the fog off with them
    EXPECT_EQ(p.s->fogText->text, "Fog: Disabled");
    EXPECT_EQ(p.store().getFloat("fog"), 0.0f);
    EXPECT_EQ(p.store().getFloat("hfps"), 1.0f);
    p.s->HFPS();  // and back on, the fog stays off
    EXPECT_FALSE(p.s->fog);
    EXPECT_EQ(p.s->HFPSText->text, "Camera Effects: Enabled");
    // Fog needs a press of its own once the effects are back, and only that press stores a 1
    // again.
    p.s->Fog_option();
    EXPECT_EQ(p.s->fogText->text, "Fog: Enabled");
    EXPECT_EQ(p.store().getFloat("fog"), 1.0f);

    p.s->counter->setIsOn(true);
    EXPECT_TRUE(p.s->FPSCounter->activeSelf());
    EXPECT_EQ(p.store().getFloat("fps_counter"), 1.0f);
    // The statistics last for this run only, unlike the counter above, which is stored.
    p.s->enableDebug->setIsOn(true);
    EXPECT_TRUE(p.s->Stats->activeSelf());
    EXPECT_FALSE(p.store().has("stats"));
    // On is stored as 2, the same number that switches the toggle on at a start.
    p.s->QuickLoad->setIsOn(true);
    EXPECT_EQ(p.store().getFloat("quickload"), 2.0f);
}

TEST(SettingsPanel, FullScreenOnlyInAModeOfTheDisplay) {
    Panel p;
    auto* screen = p.game.world.system<engine::Screen>();
    // The panel accepts only sizes from this list, so it has to be reported before the first
    // attempt.
    screen->reportResolutions({{1920, 1080, 60}, {1280, 720, 60}});
    struct Case {
        const char* width;
        const char* height;
        bool applied;
    };
    for (const Case& c : {Case{"1280", "720", true}, Case{"1280", "721", false}, Case{"0", "0", false},
                          Case{"-1", "720", false}, Case{"100000", "720", false}, Case{"wide", "720", false}}) {
        // A refused size leaves no trace to look at, so the serial is compared instead: it moves
        // only when a request was made. 1280 x 721 shows that a known width alone is not enough.
        const auto before = screen->requestSerial();
        p.s->width->setText(c.width);
        p.s->height->setText(c.height);
        p.s->SetRes();
        EXPECT_EQ(screen->requestSerial() != before, c.applied) << c.width << "x" << c.height;
        if (c.applied) EXPECT_TRUE(screen->requestedFullScreen());
    }
}
