#include "engine/render/render_settings.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float RenderSettings::fogAmount(float distance) const {
    float visible = 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            float span = fogEndDistance - fogStartDistance;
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

int RenderSettings::lightsPerObject() const {
    constexpr int kLights[5] = {1, 2, 4, 6, 8};
    return kLights[std::clamp(qualityLevel, 0, 4)];
}

int RenderSettings::shadowMapBudget() const {
    constexpr int kMaps[5] = {0, 1, 2, 3, 4};
    return kMaps[std::clamp(qualityLevel, 0, 4)];
}

float RenderSettings::renderScale() const {
    constexpr float kScales[5] = {0.5f, 0.5f, 0.5f, 0.75f, 1.0f};
    return kScales[std::clamp(qualityLevel, 0, 4)];
}

int RenderSettings::shadowMapSize() const {
    constexpr int kSizes[5] = {0, 256, 256, 512, 512};
    return kSizes[std::clamp(qualityLevel, 0, 4)];
}

}  // namespace engine
