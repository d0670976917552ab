/*
 * Builds the settings panel and wires it to a Settings component. Handles to the controls go into
 * that component's fields, and each control's event calls back into one of its methods through
 * bound(). The component is made first because every callback needs it, and starting values are
 * set without notification, so no handler runs on a half-built panel. The two overlays hang on the
 * canvas instead of the panel and begin switched off.
 */
#include "frontend/settings/settings_panel.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/play/screen_widgets.hpp"
#include "frontend/settings/frame_stats.hpp"
#include "frontend/settings/settings.hpp"

namespace frontend {

namespace {

using Operation = void (Settings::*)();

// The callback keeps a handle and tests it at each call, so a control that outlives its Settings
// does nothing. A captured reference would dangle there.
std::function<void()> bound(Settings& settings, Operation op) {
    engine::Handle<Settings> target = &settings;
    return [target, op] {
        if (target) ((*target).*op)();
    };
}

// An Operation takes no argument, so the event's new value is dropped here; a handler that needs
// it has to read the control through its Settings field.
engine::ui::Slider& slider(engine::GameObject& panel, const char* name, engine::Vec2 at, float max, Settings& s, Operation op) {
    engine::ui::Slider& bar = engine::ui::createSlider(panel, name, at, {300, 24}, 0, max);
    bar.onValueChanged.addListener([handler = bound(s, op)](float) { handler(); });
    return bar;
}

engine::ui::Toggle& toggle(engine::GameObject& panel, const char* name, const char* label, engine::Vec2 at, Settings& s,
                           Operation op) {
    engine::ui::Toggle& t = screenToggle(panel, name, label, at, 300, false);
    t.onValueChanged.addListener([handler = bound(s, op)](bool) { handler(); });
    return t;
}

// Captions share the sliders' x and their width of 300, so with left alignment the text begins at
// the left end of the bar below it.
engine::ui::Text& labelled(engine::GameObject& panel, const char* name, engine::Vec2 at, std::string text) {
    engine::ui::Text& t = lightText(panel, name, std::move(text), at, {300, 24}, 17);
    t.alignment = engine::ui::TextAnchor::MiddleLeft;
    return t;
}

// Dereferenced without a test: the button must already have a Text among its children.
engine::ui::Text& buttonLabel(engine::ui::Button& button) { return *button.gameObject().getComponentInChildren<engine::ui::Text>(true); }

engine::GameObject& overlay(engine::GameObject& overlays, const char* name, engine::Vec2 at, bool detailed) {
    engine::ui::Text& text = lightText(overlays, name, "", {0, 0}, {520, 24}, 16);
    text.alignment = engine::ui::TextAnchor::UpperLeft;
    text.shadow = {0, 0, 0, 0.9f};  // read over a lit ceiling as over the dark
    auto* rect = text.rectTransform();
    // Both anchors sit in the top left corner, so the position counts from there: {270, -16} is
    // 270 to the right and 16 down, whatever the canvas size.
    rect->setAnchors({0, 1}, {0, 1});
    rect->setAnchoredPosition(at);
    auto& stats = text.gameObject().addComponent<FrameStats>();
    stats.label = &text;
    stats.detailed = detailed;
    text.gameObject().setActive(false);
    return text.gameObject();
}

}  // namespace

Settings& createSettingsPanel(engine::GameObject& canvas, engine::GameObject& parent) {
    auto& s = engine::ui::createRect(canvas, "Settings", {0, 0}, {0, 0}).gameObject().addComponent<Settings>();
    engine::GameObject& panel = engine::ui::createRect(parent, "SettingsPanel", {0, -10}, {780, 400}).gameObject();
    // The panel is not a child of the Settings object, so this handle is what ties the two
    // together.
    s.settingsGameObject = &panel;
    // Left column: the sliders and the three switches.
    s.QualityText = &labelled(panel, "QualityText", {-200, 175}, "Quality: Normal");
    s.quialitySettings = &slider(panel, "Quality", {-200, 148}, 1, s, &Settings::UpdateQS);
    labelled(panel, "VolumeText", {-200, 115}, "Volume");
    s.audiovolume = &slider(panel, "Volume", {-200, 88}, 1, s, &Settings::AudioVolume);
    s.audiovolume->setValueWithoutNotify(1);
    labelled(panel, "BrightnessText", {-200, 55}, "Brightness");
    s.brightness = &slider(panel, "Brightness", {-200, 28}, 2.5f, s, &Settings::Brightness);
    // The picture gets the value plus 0.5, so 0.5 here means 1.0, the same as the default of
    // brightnessValue.
    s.brightness->setValueWithoutNotify(0.5f);
    // The caption is stored, not the button, because it is the text that changes with the option.
    s.fps = &buttonLabel(screenButton(panel, "FPSButton", "Max FPS: 60", {-200, -20}, bound(s, &Settings::FPS_option)));
    s.fogText = &buttonLabel(screenButton(panel, "FogButton", "Fog: Enabled", {-200, -75}, bound(s, &Settings::Fog_option)));
    // The caption runs opposite to its flag: high_fps starts false, which means the effects are
    // enabled.
    s.HFPSText = &buttonLabel(
        screenButton(panel, "CameraEffectsButton", "Camera Effects: Enabled", {-200, -130}, bound(s, &Settings::HFPS)));
    // Right column: the toggles and the resolution.
    s.counter = &toggle(panel, "FPSCounterToggle", "Frame counter", {210, 170}, s, &Settings::FPScounter);
    s.enableDebug = &toggle(panel, "StatsToggle", "Statistics", {210, 130}, s, &Settings::StatsOption);
    s.enableLightFlares = &toggle(panel, "LightFlaresToggle", "Lens flares", {210, 90}, s, &Settings::LightFlares);
    s.enableLightFlares->setIsOnWithoutNotify(true);
    s.QuickLoad = &toggle(panel, "QuickLoadToggle", "Quick load", {210, 50}, s, &Settings::quickLoad);
    labelled(panel, "ResolutionText", {210, 0}, "Full-screen resolution");
    s.width = &engine::ui::createInputField(panel, "Width", {140, -35}, {140, 36}, "Width");
    s.height = &engine::ui::createInputField(panel, "Height", {290, -35}, {140, 36}, "Height");
    screenButton(panel, "ResolutionButton", "Apply", {210, -90}, bound(s, &Settings::SetRes));
    // Being on the canvas, the overlays can stay in view while the panel is hidden. The second
    // lies 24 lower, one line height: -16 - 24 = -40.
    s.FPSCounter = &overlay(canvas, "FPSCounter", {270, -16}, false);
    s.Stats = &overlay(canvas, "Stats", {270, -40}, true);
    return s;
}

}  // namespace frontend
