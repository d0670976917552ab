#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "frontend/api/frontend_services.hpp"

namespace engine {
class GameObject;
namespace ui {
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace frontend {

// The settings panel, in the menu's settings window and in the game scene.
// Each option applies at once when its control is used and, but for the lens
// flares, the statistics and the resolution, is stored; when the panel starts
// it applies the stored choices, without running the controls' handlers.
class Settings : public engine::Component, public SettingsService {
public:
    engine::Handle<engine::ui::Slider> quialitySettings;  // 0..1 in quarter steps
    engine::Handle<engine::ui::Text> QualityText;
    engine::Handle<engine::ui::Slider> audiovolume;
    engine::Handle<engine::ui::Slider> brightness;  // 0..2.5; the picture gets the value plus 0.5
    float brightnessValue = 1.0f;
    bool fps_60 = false;
    engine::Handle<engine::ui::Text> fps;
    bool fog = true;
    engine::Handle<engine::ui::Text> fogText;
    bool high_fps = false;  // the camera effects are off
    engine::Handle<engine::ui::Text> HFPSText;
    engine::Handle<engine::ui::Toggle> counter;
    engine::Handle<engine::GameObject> FPSCounter;
    engine::Handle<engine::ui::Toggle> enableDebug;
    engine::Handle<engine::GameObject> Stats;
    engine::Handle<engine::ui::Toggle> enableLightFlares;
    engine::Handle<engine::ui::Toggle> QuickLoad;
    engine::Handle<engine::ui::InputField> width;
    engine::Handle<engine::ui::InputField> height;
    engine::Handle<engine::GameObject> settingsGameObject;

    void start() override;

    void UpdateQS();
    void AudioVolume();
    void Brightness();
    void FPS_option();
    void Fog_option();
    void HFPS();
    void FPScounter();
    void StatsOption();
    void LightFlares();
    void quickLoad();
    // Full screen at the typed size, when the display offers that mode.
    void SetRes();

    bool getEnableLightFlares() const override;
    bool getFog() const override { return fog; }
    bool getHigh_fps() const override { return high_fps; }
    float getBrightnessValue() const override { return brightnessValue; }

private:
    void showQuality(int level);
    void showFrameRate();
    void showFog();
    void applyCameraEffects();
    void tellPlayerFog();
};

}  // namespace frontend
