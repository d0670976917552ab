/*
 * Turns settings into numbers for drawing: distance into a share of fog, and the quality level
 * into limits from one table. Results are worked out at each call from public fields, so a changed
 * field counts from the next call.
 */
#include "engine/render/render_settings.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float RenderSettings::fogAmount(float distance) const {
    float visible = 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            float span = fogEndDistance - fogStartDistance;
            // With start 10, end 30 and distance 15, visible is 15 / 20 = 0.75 and the fog 0.25. A
            // zero or negative span becomes a hard step at the end distance instead of a bad
            // division.
            visible = span > 1e-6f ? (fogEndDistance - distance) / span : (distance < fogEndDistance ? 1.0f : 0.0f);
            break;
        }
        case FogMode::Exponential:
            visible = std::exp(-fogDensity * distance);
            break;
        case FogMode::ExponentialSquared:
            visible = std::exp(-(fogDensity * distance) * (fogDensity * distance));
            break;
    }
    return 1.0f - clamp01(visible);
}

namespace {

// What each quality level buys, very low to very high.
struct QualityPreset {
    int lightsPerObject;
    int shadowMaps;
    int shadowMapSize;
    float renderScale;
};
constexpr QualityPreset kPresets[5] = {
    {1, 0, 0, 0.5f}, {2, 1, 256, 0.5f}, {4, 2, 256, 0.5f}, {6, 3, 512, 0.75f}, {8, 4, 512, 1.0f},
};

// Clamping keeps the index inside the table: level 7 reads the last row, -1 the first.
const QualityPreset& presetOf(int level) { return kPresets[std::clamp(level, 0, 4)]; }

}  // namespace

int RenderSettings::lightsPerObject() const { return presetOf(qualityLevel).lightsPerObject; }
int RenderSettings::shadowMapBudget() const { return presetOf(qualityLevel).shadowMaps; }
int RenderSettings::shadowMapSize() const { return presetOf(qualityLevel).shadowMapSize; }
float RenderSettings::renderScale() const { return presetOf(qualityLevel).renderScale; }

}  // namespace engine
