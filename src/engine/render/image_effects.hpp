#pragma once
// Full-screen effects on a camera's picture, each a component on the camera's
// object and switched by its enabled flag. They apply in a fixed order:
// colour curves, brightness, vignette, motion blur, then the overlays. The
// "camera effects" setting (RenderSettings::cameraEffects) switches off the
// curves, vignette and motion blur together; overlays and brightness stay,
// as they carry play (blinks, the brightness choice).
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

// Accumulation blur: each new picture is blended into the kept one with
// weight 1 - blurAmount. The kept picture starts afresh when the camera was
// not drawn in the frame before, or moved or turned farther than a cut does.
class MotionBlurEffect : public Component {
public:
    static constexpr float kMaxBlur = 0.92f;
    static constexpr float kCutDistance = 2.0f;     // in one frame: a teleport, not a run
    static constexpr float kCutTurnCosine = 0.5f;   // turned more than 60 degrees in one frame
    float blurAmount = 0.8f;
};

// Darkened edges with the colours pulled apart towards them.
class VignetteEffect : public Component {
public:
    float intensity = 0.375f;           // darkening at the corners, 0..1
    float chromaticAberration = 0.2f;   // colour split at the edges, in 1/100 of the picture
};

struct CurveKey {
    float time = 0;   // input level 0..1
    float value = 0;  // output level
};

// A transfer curve through its keys (in rising time), straight between them
// and level beyond the ends.
struct ColorCurve {
    std::vector<CurveKey> keys{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float evaluate(float time) const;
};

// One curve per colour channel and a saturation. Changes show once
// updateParameters() applies them.
class ColorCurvesEffect : public Component {
public:
    ColorCurve red, green, blue;
    float saturation = 1.0f;

    void updateParameters() { ++revision_; }
    std::uint64_t revision() const { return revision_; }

private:
    std::uint64_t revision_ = 0;
};

// Scales the picture ("_Intensity").
class BrightnessEffect : public Component {
public:
    float intensity = 1.0f;
};

// Distance fog on this camera's picture, with the scene's fog colour and
// distances, whether or not the scene-wide fog is on.
class GlobalFogEffect : public Component {};

// A full-screen colour over everything (black for blinks and blackouts,
// white for flashes); alpha 0 shows nothing.
class ScreenOverlay : public Component {
public:
    Color color = Color::black();
    float alpha = 0.0f;
};

}  // namespace engine
