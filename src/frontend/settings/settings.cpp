/*
 * Connects the settings screen's controls to the engine and to the stored settings. Most handlers
 * follow one path: read the control or flip a flag, apply it to the world, update the label and
 * store the value. start() goes the other way, from stored values to engine and controls, and sets
 * the controls without notifying so that restoring does not run the handlers. Controls, camera and
 * player may be absent, so each is checked before use.
 */
#include "frontend/settings/settings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/input/screen.hpp"
#include "engine/platform/settings.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "items/api/items_status.hpp"
#include "player/api/player_services.hpp"
#include "world/triggers/light_flares.hpp"

namespace frontend {

namespace {

constexpr const char* kQualityNames[5] = {"Very Low", "Low", "Normal", "High", "Very High"};
constexpr int kDefaultQuality = 2;
// Multiplies the chosen brightness while certain head items are worn; see Brightness().
constexpr float kNightVisionBrightness = 3.5f;

// Needs the engine:: prefix, since the class in this namespace is also called Settings.
engine::Settings& stored() { return engine::Settings::global(); }

// A stored float, or nothing when absent or no number.
std::optional<float> storedFloat(const char* key) {
    if (!stored().has(key)) return std::nullopt;
    const float v = stored().getFloat(key, std::nanf(""));
    // A stored value that is not finite comes back as NaN, not as an empty optional. NaN fails
    // every range check and every == in start(), so volume and brightness fall back to 1.0 there.
    return std::isfinite(v) ? std::optional<float>(v) : std::optional<float>(std::nanf(""));
}

void setText(const engine::Handle<engine::ui::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// A missing toggle counts as off.
bool isOn(const engine::Handle<engine::ui::Toggle>& toggle) { return toggle && toggle->isOn(); }

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

template <class Effect>
void enableOn(engine::GameObject* camera, bool on) {
    if (!camera) return;
    for (Effect* effect : camera->getComponents<Effect>()) effect->setEnabled(on);
}

}  // namespace

bool Settings::getEnableLightFlares() const { return isOn(enableLightFlares); }

void Settings::showQuality(int level) {
    // Guards the index into the five names.
    if (level < 0 || level > 4) return;
    // Five levels spread over a 0 to 1 slider, a quarter apart: level 3 sits at 0.75. Setting it
    // without notifying keeps UpdateQS() from being called again by its own result.
    if (quialitySettings) quialitySettings->setValueWithoutNotify(static_cast<float>(level) * 0.25f);
    setText(QualityText, std::string("Quality: ") + kQualityNames[level]);
}

void Settings::UpdateQS() {
    if (!quialitySettings) return;
    const float v = quialitySettings->value();
    // The limits lie midway between the quarters, so the nearest level wins: 0.4 gives level 2,
    // and showQuality() then snaps the slider to 0.5.
    const int level = v <= 0.125f ? 0 : v <= 0.375f ? 1 : v <= 0.625f ? 2 : v <= 0.875f ? 3 : 4;
    if (auto* render = world().system<engine::RenderSettings>()) render->qualityLevel = level;
    showQuality(level);
    stored().setInt("qualitySet", level);
}

void Settings::AudioVolume() {
    if (!audiovolume) return;
    engine::AudioListener::setVolume(world(), audiovolume->value());
    stored().setFloat("volume", audiovolume->value());
}

void Settings::Brightness() {
    if (!brightness) return;
    // The slider starts at 0 while brightness starts at 0.5, so a slider at 0.5 means a brightness
    // of 1.0. start() takes the same 0.5 off again; the two must change together.
    brightnessValue = brightness->value() + 0.5f;
    // The plain choice is stored, without the head item's boost below, so taking the item off does
    // not leave a boosted value behind.
    stored().setFloat("brightness", brightnessValue);
    if (auto* effect = world().findObjectOfType<engine::BrightnessEffect>()) {
        const auto* worn = engine::findProvider<items::ItemsStatusService>(world());
        const int head = worn ? worn->getS1() : 0;
        // With a head status of 4, 5 or 6 a brightness of 1.0 becomes an intensity of 3.5.
        effect->intensity = head >= 4 && head <= 6 ? brightnessValue * kNightVisionBrightness : brightnessValue;
    }
}

void Settings::showFrameRate() {
    setText(fps, std::string("Max FPS: ") + (fps_60 ? "60" : "30"));
    if (auto* screen = world().system<engine::Screen>()) screen->targetFrameRate = fps_60 ? 60 : 0;
}

void Settings::FPS_option() {
    fps_60 = !fps_60;
    showFrameRate();
    // Stored as 1 for 60 and 2 for 30; start() tests for 2 alone, so anything else reads as 60.
    stored().setFloat("fps", fps_60 ? 1.0f : 2.0f);
}

void Settings::showFog() { setText(fogText, std::string("Fog: ") + (fog ? "Enabled" : "Disabled")); }

// Where no player provides the fog service, nothing is switched here, and the choice lives on in
// `fog` and the stored value.
void Settings::tellPlayerFog() {
    if (auto* playerFog = engine::findProvider<player::PlayerFogService>(world()))
        if (engine::GlobalFogEffect* effect = playerFog->getGlobalFog()) effect->setEnabled(fog);
}

void Settings::Fog_option() {
    fog = !fog;
    showFog();
    stored().setFloat("fog", fog ? 1.0f : 0.0f);
    tellPlayerFog();
}

// Note the direction: `high_fps` set means the effects are off.
void Settings::applyCameraEffects() {
    setText(HFPSText, std::string("Camera Effects: ") + (high_fps ? "Disabled" : "Enabled"));
    if (high_fps) {
        // Turning the effects off takes the fog with them and stores that too. Turning them on
        // again leaves the fog off until the player switches it back.
        fog = false;
        showFog();
        stored().setFloat("fog", 0.0f);
        tellPlayerFog();
    }
    if (auto* render = world().system<engine::RenderSettings>()) render->cameraEffects = !high_fps;
    engine::GameObject* camera = world().findWithTag("MainCamera");
    enableOn<engine::MotionBlurEffect>(camera, !high_fps);
    enableOn<engine::VignetteEffect>(camera, !high_fps);
    enableOn<engine::ColorCurvesEffect>(camera, !high_fps);
}

void Settings::HFPS() {
    high_fps = !high_fps;
    stored().setFloat("hfps", high_fps ? 1.0f : 0.0f);
    applyCameraEffects();
}

void Settings::FPScounter() {
    show(FPSCounter, isOn(counter));
    stored().setFloat("fps_counter", isOn(counter) ? 1.0f : 0.0f);
}

// Unlike the frame counter's, this choice is not stored.
void Settings::StatsOption() { show(Stats, isOn(enableDebug)); }

void Settings::LightFlares() {
    const bool on = isOn(enableLightFlares);
    for (auto* flare : world().findObjectsOfType<engine::LensFlare>(true)) {
        flare->setEnabled(on);
        if (auto* flicker = flare->gameObject().getComponent<world::LightFlares>()) flicker->setEnabled(on);
    }
}

// Stored as 2 for on and 1 for off. In start() an absent value does not equal 2, so quick load
// begins off.
void Settings::quickLoad() { stored().setFloat("quickload", isOn(QuickLoad) ? 2.0f : 1.0f); }

void Settings::SetRes() {
    auto* screen = world().system<engine::Screen>();
    if (!screen || !width || !height) return;
    const auto w = engine::text::parseInt(width->text());
    const auto h = engine::text::parseInt(height->text());
    // Text that is not a number in either field leaves the resolution as it is.
    if (!w || !h) return;
    // Only a mode the display has: a made-up size could leave the player with no picture.
    const auto& modes = screen->resolutions();
    const bool offered = std::any_of(modes.begin(), modes.end(), [&](const engine::Resolution& r) {
        return r.width == *w && r.height == *h;
    });
    if (offered) screen->setResolution(static_cast<int>(*w), static_cast<int>(*h), true);
}

void Settings::start() {
    engine::World& w = world();
    // Quality.
    if (stored().has("qualitySet")) {
        const int level = stored().getInt("qualitySet", kDefaultQuality);
        // A stored level outside 0 to 4 changes nothing: engine, slider and label keep what they
        // had.
        if (level >= 0 && level <= 4) {
            if (auto* render = w.system<engine::RenderSettings>()) render->qualityLevel = level;
            showQuality(level);
        }
    } else {
        if (auto* render = w.system<engine::RenderSettings>()) render->qualityLevel = kDefaultQuality;
        showQuality(kDefaultQuality);
        // Written at once, so later starts find a stored level.
        stored().setInt("qualitySet", kDefaultQuality);
    }
    // Quick load.
    if (QuickLoad) QuickLoad->setIsOnWithoutNotify(storedFloat("quickload") == 2.0f);
    // Volume.
    if (const auto volume = storedFloat("volume")) {
        // A volume outside 0 to 1, or NaN, becomes full volume.
        const float v = *volume >= 0 && *volume <= 1 ? *volume : 1.0f;
        engine::AudioListener::setVolume(w, v);
        if (audiovolume) audiovolume->setValueWithoutNotify(v);
    }
    // Frame rate. With no stored choice the rate is 60, and the label says so.
    const auto rate = storedFloat("fps");
    // Both an absent value and an unreadable one give 60, as NaN also differs from 2.
    fps_60 = !rate || *rate != 2.0f;
    showFrameRate();
    // Brightness.
    if (const auto b = storedFloat("brightness")) {
        // The limits match a slider running from 0 to 2.5. A stored 4.0 is refused and becomes
        // 1.0, which puts the slider at 0.5.
        brightnessValue = *b >= 0.5f && *b <= 3.0f ? *b : 1.0f;
        if (brightness) brightness->setValueWithoutNotify(brightnessValue - 0.5f);
    }
    // Frame counter.
    if (const auto shown = storedFloat("fps_counter")) {
        const bool on = *shown == 1.0f;
        show(FPSCounter, on);
        if (counter) counter->setIsOnWithoutNotify(on);
    }
    // Fog.
    if (const auto f = storedFloat("fog")) {
        fog = *f != 0.0f;
    }
    // Outside the check above, so the label is right even when no fog choice was stored.
    showFog();
    // Camera effects.
    if (const auto effects = storedFloat("hfps")) {
        high_fps = *effects == 1.0f;
        // Must come after the fog is restored: with the effects disabled it forces the fog off,
        // and reading the fog later would undo that. With nothing stored the camera's effects are
        // left alone.
        applyCameraEffects();
    }
}

}  // namespace frontend
