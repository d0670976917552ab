#pragma once
// GLSL 3.30 sources of the renderer's programs.
#include <string>

namespace engine::shaders {

constexpr int kMaxLightsPerObject = 8;
constexpr int kMaxShadowMaps = 4;

// Lit meshes: textured colour, ambient light and `lights` point, spot and
// directional lights (up to kMaxLightsPerObject), the first `shadowed` of
// them (up to kMaxShadowMaps) with shadow maps, then distance fog.
extern const char* const kLitVertex;
std::string litFragment(int lights, int shadowed);

// Depth alone, into a lamp's shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;

// Camera-facing quads and flat sprites: textured colour, no lighting, fog.
// uSoftDot draws a round soft dot in place of a texture (particles, glows).
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;

// A full-screen triangle from the vertex number alone.
extern const char* const kFullScreenVertex;
extern const char* const kSkyFragment;
extern const char* const kCopyFragment;
extern const char* const kCurvesFragment;
extern const char* const kVignetteFragment;
extern const char* const kBlurFragment;
extern const char* const kOverlayFragment;

}  // namespace engine::shaders
