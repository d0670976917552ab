#pragma once
// Scene-wide look: ambient light, distance fog, the sky cameras clear to, and
// the player's "camera effects" choice. One per world, found with
// world.system<RenderSettings>(); it keeps its values across scene loads.
#include "engine/core/math.hpp"
#include "engine/core/system.hpp"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Which of the lamps' shadows are drawn: none, only hard ones, or hard and soft.
enum class ShadowKinds { Off, Hard, All };

class RenderSettings : public System {
public:
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};

    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;        // exponential modes
    float fogStartDistance = 0.0f;   // linear mode
    float fogEndDistance = 300.0f;   // linear mode

    // The sky of cameras that clear to it: a gradient over the view's height.
    Color skyTopColor{0.25f, 0.42f, 0.72f, 1.0f};
    Color skyHorizonColor{0.72f, 0.78f, 0.85f, 1.0f};
    Color skyBottomColor{0.28f, 0.27f, 0.26f, 1.0f};

    // Off: cameras skip their motion blur, vignette and colour curves.
    bool cameraEffects = true;
    // The player's quality choice, 0 (very low) to 4 (very high): how many
    // lights shade each object, and how many lamps cast shadows and how fine.
    int qualityLevel = 4;
    int lightsPerObject() const;
    // Lamps casting shadows at once, the nearest first; none at the lowest level.
    int shadowMapBudget() const;
    // Width and height in texels of each lamp's shadow map.
    int shadowMapSize() const;
    // The share of the window's width and height the scene is drawn at before
    // it is stretched onto the window (the interface is always drawn sharp).
    float renderScale() const;

    // The scene-wide switch over the lamps' shadows, and how far from the eye
    // a lamp may stand and still cast them.
    ShadowKinds shadows = ShadowKinds::All;
    float shadowDistance = 20.0f;

    // How much fog hides a point at this distance from the eye: 0 clear, 1 all fog.
    float fogAmount(float distance) const;
};

}  // namespace engine
